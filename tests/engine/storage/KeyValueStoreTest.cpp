/*
 * Runs a KeyValueStore on real files in a temporary directory and checks what a later launch would
 * read from them. Most tests change a value through one store, let it end, and open another on the
 * same path. Faults come from the callback given to the constructor, which the store calls at the
 * steps of a write and which may throw, or from files and directories planted by hand. TestLog
 * gathers what the store reports, and taking lines or errors removes them, so the next check sees
 * just the new ones.
 */
#include "engine/storage/KeyValueStore.h"

#include "support/engine/TestFiles.h"
#include "support/engine/TestLog.h"

#include <gmock/gmock.h>
#include <linux/fs.h>

#include <set>

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace
{

// Thrown by the step callback to break off a save. It does not derive from std::exception, so a
// handler for that type can't take it for a failed write, and it gets through to SaveGoldWithin.
struct PowerCut
{
};

// Leaves a ChangeScope by an exception. A type of its own means that an error raised by the store
// can't satisfy the EXPECT_THROW by mistake.
struct Fault
{
};

class KeyValueStoreTest : public testing::Test
{
protected:
    // In a statement such as Open().SetInt(...) the store is a temporary that ends with the
    // statement, so the next Open() is not a second copy beside it.
    KeyValueStore Open() const { return KeyValueStore(path); }

    /// Opens the store and saves `gold`, losing power after so many steps of writing. True if it finished before that.
    bool SaveGoldWithin(int steps, int gold) const
    {
        try
        {
            // The callback counts the parameter itself down: with 1 the first step throws, and
            // with more than the write has, zero is never reached and the save completes. The
            // store is a temporary, so it is gone by the time the caller opens the path again,
            // even after the throw.
            KeyValueStore(path, [&] {
                if (--steps == 0)
                    throw PowerCut();
            }).SetInt("Gold", gold);
            return true;
        }
        catch (const PowerCut&)
        {
            return false;
        }
    }

    // Must stay above path, whose initializer reads it, since members are initialized in the order
    // of their declaration.
    TempDirectory data;
    fs::path path = data.Path() / "store.json";
};

} // namespace

TEST_F(KeyValueStoreTest, EveryTypeIsThereAtTheNextLaunchAndADeletedKeyIsNot)
{
    {
        KeyValueStore store = Open();
        store.SetBool("Sound", false);
        // A float can't hold this number exactly: by way of one, 2147483647 would become
        // 2147483648.
        store.SetInt("Gold", std::numeric_limits<int>::max());
        store.SetFloat("Whole", 3);
        store.SetFloat("Tenth", 0.1f);
        store.SetText("Name", "\"좀비\"\n");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
    }
    const KeyValueStore store = Open();
    // The fallback is the opposite of the saved value, so a lost key would show.
    EXPECT_FALSE(store.GetBool("Sound", true));
    EXPECT_EQ(store.GetInt("Gold"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetFloat("Whole"), 3);
    EXPECT_EQ(store.GetFloat("Tenth"), 0.1f);
    EXPECT_EQ(store.GetText("Name"), "\"좀비\"\n");
    EXPECT_FALSE(store.HasKey("Gone"));
}

TEST_F(KeyValueStoreTest, AWholeNumberReadsAsANumberOfEitherTypeWithOrWithoutAFraction)
{
    // Gold and Kills are written like fractions but have whole values, while Rate is a float
    // without a fraction. None of them may count as damage, so the log stays empty.
    data.Write("store.json", R"({"Gold": 777777.0, "Kills": 1e3, "Rate": 2})");
    const KeyValueStore store = Open();
    EXPECT_EQ(store.GetInt("Gold"), 777777);
    EXPECT_EQ(store.GetInt("Kills"), 1000);
    EXPECT_EQ(store.GetFloat("Rate"), 2);
    EXPECT_THAT(TestLog::Get().Lines, testing::IsEmpty());
}

TEST_F(KeyValueStoreTest, AValueThatCannotBeReadIsLoggedAndItsFileKeptBeforeTheNextSave)
{
    int damaged = 0;
    // Each is valid JSON but no int: 2147483648 is one past the largest, 1.5 has a fraction, and
    // "12" stays a text although its digits could be parsed.
    for (const std::string stranger : {"\"12\"", "true", "1.5", "2147483648", "1e300", "null", "[12]", "{}"})
    {
        SCOPED_TRACE(stranger);
        const std::string file = R"({"Level": 4, "Gold": )" + stranger + "}";
        data.Write("store.json", file);
        {
            KeyValueStore store = Open();
            EXPECT_EQ(store.GetInt("Gold", 7), 7);
            // Read a second time because the report may come just once from one store: the log
            // below must hold a single line for both reads.
            EXPECT_EQ(store.GetInt("Gold", 7), 7);
            EXPECT_EQ(store.GetInt("Level"), 4);
            // The message already names the copy. The counter goes up after this block, so the
            // first round expects damaged-1 and the eighth damaged-8.
            EXPECT_THAT(
                TestLog::Get().TakeLines(),
                ElementsAre(testing::AllOf(HasSubstr("Gold holds "), HasSubstr("can't be read as a whole number"),
                                           HasSubstr(fmt::format("damaged-{}", damaged + 1)))));
            store.SetInt("Level", 5);
        }
        // The copy has to equal the file as it was before Level changed, to the byte.
        EXPECT_EQ(data.Read("store.json.damaged-" + std::to_string(++damaged)), file);
        EXPECT_EQ(Open().GetInt("Level"), 5);
    }
}

TEST_F(KeyValueStoreTest, AMissingFileIsTakenFromItsBackupAndSaysSo)
{
    Open().SetInt("Gold", 5);
    fs::remove(path);
    EXPECT_EQ(Open().GetInt("Gold"), 5);
    EXPECT_THAT(TestLog::Get().TakeLines(),
                ElementsAre(HasSubstr("store.json is missing, and the last good file is used")));
    // Nothing was set after the file was removed, so opening the store alone has put it back from
    // the backup.
    EXPECT_EQ(data.Read("store.json"), data.Read("store.json.backup"));
}

TEST_F(KeyValueStoreTest, AWriteThatChangesNothingTouchesNoDisk)
{
    Open().SetInt("Gold", 5);
    // The callback fails the test at the first step of any write, whether it comes from opening,
    // from setting an equal value or from deleting a key that isn't there.
    KeyValueStore store(path, [] { ADD_FAILURE() << "it wrote"; });
    store.SetInt("Gold", 5);
    store.DeleteKey("Absent");
}

TEST_F(KeyValueStoreTest, ChangesInAScopeReachTheFileInOneWriteWhenTheLastScopeEnds)
{
    int steps = 0;
    KeyValueStore store(path, [&] { ++steps; });
    store.SetInt("Level", 1);
    // Takes the number of steps in a single write and sets the counter back to zero, so the scope
    // below can be measured against it.
    const int stepsOfOneWrite = std::exchange(steps, 0);
    const std::string before = data.Read("store.json");
    {
        const KeyValueStore::ChangeScope purchase(store);
        store.SetInt("Gold", 5);
        {
            // The end of this inner scope must not write, as the outer one is still open. The
            // check for zero steps comes after it for that reason.
            const KeyValueStore::ChangeScope part(store);
            store.SetInt("Level", 2);
        }
        store.SetBool("Offer", true);
        EXPECT_EQ(steps, 0);
        EXPECT_EQ(data.Read("store.json"), before);
    }
    // Three keys changed in the scope, yet the steps equal those of the write that changed one.
    EXPECT_EQ(steps, stepsOfOneWrite);
    EXPECT_EQ(data.Read("store.json"), data.Read("store.json.backup"));
    EXPECT_THAT(data.Read("store.json"), testing::AllOf(HasSubstr("\"Gold\": 5"), HasSubstr("\"Level\": 2")));
}

TEST_F(KeyValueStoreTest, AScopeLeftByAnExceptionPutsBackEveryValueAndWritesNothing)
{
    int steps = 0;
    int undos = 0;
    KeyValueStore store(path, [&] { ++steps; });
    store.SetInt("Gold", 777);
    store.SetInt("Level", 4);
    const std::string before = data.Read("store.json");
    steps = 0;
    // Unwinding ends the inner scope first and the outer one after it. Together they have to bring
    // back an overwritten value, a deleted key and the absence of a key that was new.
    EXPECT_THROW(
        {
            const KeyValueStore::ChangeScope purchase(store, [&] { ++undos; });
            store.SetInt("Gold", 130);
            store.DeleteKey("Level");
            const KeyValueStore::ChangeScope part(store);
            store.SetBool("Offer", true);
            throw Fault();
        },
        Fault);
    EXPECT_EQ(store.GetInt("Gold"), 777);
    EXPECT_EQ(store.GetInt("Level"), 4);
    EXPECT_FALSE(store.HasKey("Offer"));
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(data.Read("store.json"), before);
    // The callback belongs to the outer scope and runs once, although two scopes were left.
    EXPECT_EQ(undos, 1);

    // Not a change left waiting for the next write either.
    store.SetInt("Level", 5);
    EXPECT_THAT(data.Read("store.json"),
                AllOf(HasSubstr("\"Gold\": 777"), HasSubstr("\"Level\": 5"), testing::Not(HasSubstr("Offer"))));
}

TEST_F(KeyValueStoreTest, ASaveCutShortAtAnyStepReadsAsTheOldOrTheNew)
{
    Open().SetInt("Level", 4);
    std::set<int> outcomes;
    // The number of steps in a save is not fixed here: the loop cuts at step 1, 2 and so on until
    // a save gets through.
    for (int steps = 1;; ++steps)
    {
        SCOPED_TRACE(steps);
        // A cut late in the round before may have left 2 in the file, so each round starts from 1
        // again.
        Open().SetInt("Gold", 1);
        if (SaveGoldWithin(steps, 2))
            break;
        const KeyValueStore store = Open();
        outcomes.insert(store.GetInt("Gold"));
        EXPECT_EQ(store.GetInt("Level"), 4);
    }
    // The save that finished left the loop before its result was noted, so both values come from
    // cut saves: 1 from a cut before the new file took its place, 2 from one after it. The set
    // keeps them in order.
    EXPECT_THAT(outcomes, ElementsAre(1, 2));
    EXPECT_THAT(TestLog::Get().Lines, testing::IsEmpty());
}

TEST_F(KeyValueStoreTest, ARecoveryCutShortAtAnyStepStillFindsTheLastGoodFile)
{
    Open().SetInt("Level", 4);
    bool hasFinished = false;
    for (int steps = 1; !hasFinished; ++steps)
    {
        // A file that breaks off in the middle of a key, so the store has to recover from the
        // backup while its steps are limited.
        data.Write("store.json", "{\"Lev");
        // Gold takes a new value each round. With a constant one, a save could find nothing to
        // change and finish without writing.
        hasFinished = SaveGoldWithin(steps, steps);
        EXPECT_EQ(Open().GetInt("Level"), 4) << steps;
    }
}

TEST_F(KeyValueStoreTest, EachDamagedFileIsSetAsideAndTheLastGoodOneUsed)
{
    Open().SetInt("Gold", 5);
    // Nothing at all, an object without its end, valid JSON whose top is not an object, and 64
    // zero bytes.
    const std::vector<std::string> wrecks{"", "{\"Gold\": 9", "[9]", std::string(64, '\0')};
    for (const std::string& wreck : wrecks)
    {
        data.Write("store.json", wreck);
        EXPECT_EQ(Open().GetInt("Gold"), 5);
        // The second opening must add no line to the log, as the first has already put a good file
        // in place.
        EXPECT_EQ(Open().GetInt("Gold"), 5);
        EXPECT_THAT(TestLog::Get().TakeLines(), ElementsAre(HasSubstr("the last good file is used")));
    }
    // The copies count from 1, so wrecks[0] is in damaged-1.
    for (std::size_t wreck = 0; wreck < wrecks.size(); ++wreck)
    {
        const std::string aside = "store.json.damaged-" + std::to_string(wreck + 1);
        EXPECT_TRUE(fs::exists(data.Path() / aside));
        EXPECT_EQ(data.Read(aside), wrecks[wreck]);
    }
}

TEST_F(KeyValueStoreTest, AFileNestedMoreThanAHundredDeepIsSetAsideAndTheLastGoodOneUsed)
{
    Open().SetInt("Gold", 5);
    // The depth counts the file's own braces.
    const auto inAKey = [](int depth) { return R"({"Gold": 7, "Deep": )" + NestedJson(depth - 1, false) + "}"; };
    // Two levels, the object and the array, are already around the nested part. For a depth of 101
    // that leaves 99 to NestedJson.
    const auto inAnArrayInAKey = [](int depth) {
        return R"({"Gold": 7, "Deep": [2, )" + NestedJson(depth - 2, false) + "]}";
    };
    const auto atTheTop = [](int depth) { return R"({"Gold": 7, "Inner": )" + NestedJson(depth - 1, true) + "}"; };
    int damaged = 0;
    // 100 is the deepest that is still read and 101 the first that is refused.
    for (const int depth : {100, 101, 80'000})
    {
        for (const std::string& file : {inAKey(depth), inAnArrayInAKey(depth), atTheTop(depth)})
        {
            // Just the start of the file goes into the trace, as the deepest run to many thousands
            // of characters.
            SCOPED_TRACE(file.substr(0, 40) + " " + std::to_string(depth));
            data.Write("store.json", file);
            const bool isReadable = depth <= 100;
            // 7 comes from the file under test and 5 from the backup. The readable files are
            // opened but never saved, so the backup still holds 5.
            EXPECT_EQ(Open().GetInt("Gold"), isReadable ? 7 : 5);
            if (isReadable)
            {
                EXPECT_THAT(TestLog::Get().TakeLines(), testing::IsEmpty());
                continue;
            }
            EXPECT_THAT(TestLog::Get().TakeLines(),
                        ElementsAre(AllOf(HasSubstr("store.json can't be read"),
                                          HasSubstr(fmt::format("kept as store.json.damaged-{}", ++damaged)),
                                          HasSubstr("the last good file is used"))));
            EXPECT_EQ(data.Read(fmt::format("store.json.damaged-{}", damaged)), file);
            EXPECT_EQ(data.Read("store.json"), data.Read("store.json.backup"));
        }
    }
    // Two refused depths in three shapes each.
    EXPECT_EQ(damaged, 6);
}

TEST_F(KeyValueStoreTest, WithTheBackupDamagedTooBothAreKeptAndTheDefaultsUsed)
{
    data.Write("store.json", "first");
    data.Write("store.json.backup", "second");
    EXPECT_EQ(Open().GetInt("Gold", 7), 7);
    Open().SetInt("Gold", 1);
    EXPECT_EQ(Open().GetInt("Gold"), 1);
    // The log was not emptied in between, so this one line covers all three openings: after the
    // first, neither the save nor the last read has anything to report.
    EXPECT_THAT(TestLog::Get().Lines, ElementsAre(HasSubstr("the defaults are used")));
    EXPECT_EQ(data.Read("store.json.damaged-1"), "first");
    EXPECT_EQ(data.Read("store.json.backup.damaged-1"), "second");
}

TEST_F(KeyValueStoreTest, AFailedWriteIsToldOnceAndAgainWhenWritingWorksAndTheNextMakesItGood)
{
    {
        KeyValueStore store = Open();
        store.SetInt("Gold", 1);
        const std::string before = data.Read("store.json");

        // Permissions would not stop root, but a folder in the draft's place stops anyone.
        testing::internal::CaptureStderr();
        // The directory isn't empty, so it can't be replaced or removed as a single file could.
        data.Write("store.json.new/obstacle", "");
        store.SetInt("Gold", 2);
        // This write fails as well, but the single error expected below shows that a run of
        // failures is told once.
        store.SetInt("Level", 3);
        EXPECT_EQ(store.GetInt("Gold"), 2);
        EXPECT_EQ(data.Read("store.json"), before);
        EXPECT_THAT(TestLog::Get().TakeErrors(), ElementsAre(HasSubstr("store.json can't be written")));

        fs::remove_all(data.Path() / "store.json.new");
        // Level is already 3 in memory but has not reached the file. This and the next change
        // together may bring just one line about writing again.
        store.SetInt("Level", 3);
        store.SetInt("Level", 4);
        EXPECT_THAT(TestLog::Get().LinesWith("store.json"),
                    ElementsAre(HasSubstr("can't be written"), HasSubstr("store.json is written again")));
        const std::string told = testing::internal::GetCapturedStderr();
        // Exactly two lines may reach stderr, and the first must give a reason after its colon.
        EXPECT_THAT(told, testing::MatchesRegex("[^\n]*store.json can't be written: [^\n]+\n"
                                                "[^\n]*store.json is written again[^\n]*\n"));
    }
    // Gold was set while writing failed and not again since, so the later write must have carried
    // it along.
    EXPECT_EQ(Open().GetInt("Gold"), 2);
    EXPECT_EQ(Open().GetInt("Level"), 4);
}

TEST_F(KeyValueStoreTest, ADirectoryThatCannotBeMadeAtFirstIsUsedOnceItCan)
{
    // A plain file under the directory's name keeps the directory from being made.
    data.Write("folder", "a file in its place");
    KeyValueStore store(data.Path() / "folder/store.json");
    store.SetInt("Gold", 1);
    EXPECT_EQ(TestLog::Get().TakeErrors().size(), 1);

    fs::remove(data.Path() / "folder");
    store.SetInt("Level", 2);
    EXPECT_THAT(data.Read("folder/store.json"), HasSubstr("\"Gold\": 1"));
}

TEST_F(KeyValueStoreTest, ASecondCopyOfTheGameReadsTheProgressButNeverOverwritesIt)
{
    // Held in an optional so that the first store can end by reset() while the second is still
    // open.
    std::optional<KeyValueStore> first(std::in_place, path);
    first->SetInt("Gold", 1);
    {
        KeyValueStore second = Open();
        EXPECT_EQ(second.GetInt("Gold"), 1);
        first->SetInt("Gold", 2);
        // The second store takes the change in memory, where it can be read back, but the file
        // must not get it.
        second.SetInt("Level", 9);
        EXPECT_EQ(second.GetInt("Level"), 9);

        // What it holds is stale by now, so it stays silent even when it is alone.
        first.reset();
        // Writing now would put its old Gold of 1 over the 2 that the first store saved.
        second.SetInt("Level", 10);
    }
    EXPECT_EQ(Open().GetInt("Gold"), 2);
    EXPECT_FALSE(Open().HasKey("Level"));
    EXPECT_THAT(TestLog::Get().Lines, ElementsAre(HasSubstr("Another copy")));
}

TEST_F(KeyValueStoreTest, AWriteThatFailsAtAnyStepLeavesNoDraft)
{
    Open().SetInt("Gold", 1);
    const auto expectNoDraft = [&] {
        // Lines and errors are taken separately: emptying the lines leaves the errors for the next
        // check, and without it the next round would find a log that isn't empty.
        TestLog::Get().TakeLines();
        EXPECT_THAT(TestLog::Get().TakeErrors(), ElementsAre(HasSubstr("store.json can't be written")));
        for (const std::string draft : {"store.json.new", "store.json.backup.new"})
            EXPECT_FALSE(fs::exists(fs::symlink_status(data.Path() / draft))) << draft;
    };
    bool hasFinished = false;
    for (int steps = 1; !hasFinished; ++steps)
    {
        SCOPED_TRACE(steps);
        // The callback counts down its own copy, as the loop still needs steps. Unlike PowerCut, a
        // system_error is taken as a failed write: SetInt returns and the error goes to the log.
        KeyValueStore store(path, [&, left = steps]() mutable {
            if (--left == 0)
                throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
        });
        // Starts at 2 because the file holds 1, and grows each round so that there is a change to
        // write.
        store.SetInt("Gold", steps + 1);
        // An empty log is the sign that no step failed, which ends the loop.
        hasFinished = TestLog::Get().Lines.empty();
        if (!hasFinished)
            expectNoDraft();
    }

    // Here the failure comes from the file system: Linux lets nobody write, rename or replace an
    // immutable file. Setting the flag takes a privilege and a file system that knows it, hence
    // the skip.
    const FileFlag frozen(path, FS_IMMUTABLE_FL);
    if (!frozen.IsSet())
        GTEST_SKIP() << "this file system or process can't make a file immutable";
    Open().SetInt("Gold", 0);
    expectNoDraft();
}

TEST_F(KeyValueStoreTest, AFileThatIsADirectoryIsNotSaidToBeKeptAndTheWriteSaysWhyItFails)
{
    Open().SetInt("Gold", 5);
    fs::remove(path);
    // The directory has something in it, so its survival can be checked at the end.
    fs::create_directories(path / "inside");
    EXPECT_EQ(Open().GetInt("Gold"), 5);
    // Both lines come from opening alone: the store reads the backup, then fails to put it back
    // where the directory stands.
    EXPECT_THAT(TestLog::Get().TakeLines(),
                ElementsAre(AllOf(HasSubstr("store.json is a directory"), testing::Not(HasSubstr("kept")),
                                  HasSubstr("the last good file is used")),
                            HasSubstr("store.json can't be written: Is a directory")));
    TestLog::Get().TakeErrors();
    EXPECT_FALSE(fs::exists(data.Path() / "store.json.damaged-1"));
    EXPECT_TRUE(fs::exists(path / "inside"));
}

TEST_F(KeyValueStoreTest, AStoreIsNeverWrittenPastWhatItsReaderTakes)
{
    // 1 MiB, or 1,048,576 bytes.
    constexpr std::uintmax_t ReaderLimit = std::uintmax_t{1} << 20;
    // Each is under the reader's limit as it is, and over it indented.
    std::string zeros = R"({"Gold":555,"Zeros":[0)";
    for (int zero = 1; zero < 250'000; ++zero)
        zeros += ",0";
    // The keys take about 880,000 bytes when compact. A line break and a single space for each of
    // the 95,000 would add 190,000 and pass the limit.
    std::string keys = R"({"Gold":555)";
    for (int key = 0; key < 95'000; ++key)
        keys += fmt::format(R"(,"{:x}":0)", key);
    for (const std::string& compact : {zeros + "]}", keys + "}"})
    {
        data.Write("store.json", compact);
        // With the old backup gone, the one measured below has to come from this write.
        fs::remove(data.Path() / "store.json.backup");
        Open().SetInt("Level", 1);
        for (const std::string copy : {"store.json", "store.json.backup"})
            EXPECT_LE(fs::file_size(data.Path() / copy), ReaderLimit) << copy;
        EXPECT_EQ(Open().GetInt("Gold"), 555);
        // Leaves just the backup, which shows that it can be read back too and not merely that it
        // is small enough.
        fs::remove(path);
        EXPECT_EQ(Open().GetInt("Gold"), 555);
        EXPECT_THAT(TestLog::Get().TakeLines(), ElementsAre(HasSubstr("store.json is missing")));
    }

    // Too big even without indents: the last good file stays, and the next change that fits writes again.
    KeyValueStore store = Open();
    const std::string before = data.Read("store.json");
    // The value alone is as long as the limit, so with its key and quotes the file can't fit.
    store.SetText("Name", std::string(ReaderLimit, 'x'));
    // Compared whole, as a failure would print a megabyte.
    EXPECT_TRUE(data.Read("store.json") == before);
    EXPECT_TRUE(data.Read("store.json.backup") == before);
    EXPECT_THAT(TestLog::Get().TakeErrors(), ElementsAre(HasSubstr("store.json can't be written: File too large")));
    // Replaces the long text, so the whole store fits again.
    store.SetText("Name", "Bravo");
    EXPECT_EQ(Open().GetText("Name"), "Bravo");
}

TEST_F(KeyValueStoreTest, AFileWithValuesThatCannotBeReadIsKeptOnceAsFoundAndTheValuesWrittenAsRead)
{
    // Level is a whole number but outside the range asked for below, Sound has the wrong type, and
    // Big is too large for an int but fine as a float.
    const std::string found = R"({"Big": 1e20, "Level": 12345, "Sound": "on", "Gold": 1})";
    data.Write("store.json", found);
    {
        KeyValueStore store = Open();
        // The launch saves before anything reads the level.
        store.SetInt("Gold", 2);
        // The arguments after the key are the fallback, the lowest and the highest value: 12345
        // comes back as 10, the nearest end, and not as the fallback 1.
        EXPECT_EQ(store.GetInt("Level", 1, 1, 10), 10);
        store.SetInt("Gold", 3);
        EXPECT_TRUE(store.GetBool("Sound", true));
        store.SetInt("Gold", 4);
    }
    // Gold had already been saved as 2 when Level was first read, yet the copy still has Gold 1:
    // it holds the file as it was when the store opened.
    EXPECT_EQ(data.Read("store.json.damaged-1"), found);
    EXPECT_THAT(TestLog::Get().TakeLines(),
                ElementsAre(AllOf(HasSubstr("Level holds 12345"), HasSubstr("kept as store.json.damaged-1")),
                            AllOf(HasSubstr("Sound holds \"on\""), HasSubstr("kept as store.json.damaged-1"))));

    for (int launch = 0; launch < 2; ++launch)
    {
        KeyValueStore store = Open();
        EXPECT_EQ(store.GetInt("Level", 1, 1, 10), 10);
        // The fallback is now false, so true can only come from the file, where the earlier
        // reading was written. That is also why these launches log nothing.
        EXPECT_TRUE(store.GetBool("Sound", false));
        EXPECT_EQ(store.GetFloat("Big"), 1e20f);
        // A different value for each launch, so that each really writes and could make a second
        // copy if it were going to.
        store.SetInt("Gold", 5 + launch);
    }
    EXPECT_THAT(TestLog::Get().Lines, testing::IsEmpty());
    EXPECT_FALSE(fs::exists(data.Path() / "store.json.damaged-2"));
}

TEST_F(KeyValueStoreTest, AMissingKeyReadsAsTheNearestOfAFallbackOutsideTheRange)
{
    const KeyValueStore store = Open();
    // The fallback is held to the range like a stored value: 50 becomes 10, and -50 becomes 1.
    // With no file and no backup, the store opens without a word.
    EXPECT_EQ(store.GetInt("Level", 50, 1, 10), 10);
    EXPECT_EQ(store.GetInt("Level", -50, 1, 10), 1);
    EXPECT_THAT(TestLog::Get().Lines, testing::IsEmpty());
}
