/*
 * Runs the built executable as a process of its own and judges it from outside, by its screen,
 * output, exit status and files. WindowTest pairs the windowed game with a headless twin on the
 * same data directory: the twin tells where the widgets are, sets the purse and quits, and from
 * then on buttons are found by colour in screenshots and worked by pointer. The ExecutableTest
 * cases cover options, refused launches and odd files in the data directory. In them status 2
 * means that the options or the data directory were refused, and 1 that the launch failed later,
 * so the number also tells how far it got.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "game/scene/GameDataManager.h"
#include "game/scene/TableManager.h"
#include "support/game/HeadlessGame.h"
#include "support/game/WindowedGame.h"

#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace
{

/// One digit in place of another changes more of a label than this.
constexpr float ShareOfADigit = 0.002f;

/// Changes to the environment, as Process takes them, that leave the game no display: a window would fail in its own
/// words, after whatever the launch does before it.
std::vector<std::string> WithoutDisplay(std::vector<std::string> changes = {})
{
    // A name without an equals sign takes the variable away. The Wayland one is set to a bad path
    // instead, because a client that finds it missing tries the default socket.
    changes.insert(changes.end(), {"DISPLAY", "WAYLAND_DISPLAY=/nowhere", "SDL_VIDEODRIVER"});
    return changes;
}

/// The names in `directory` that start with `prefix`.
std::vector<std::string> NamesStartingWith(const std::filesystem::path& directory, std::string_view prefix)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.path().filename().string().starts_with(prefix))
            names.push_back(entry.path().filename().string());
    return names;
}

bool IsGold(Color color)
{
    // The limit on blue keeps white out, which passes the other two.
    return color.R > 0.9f && color.G > 0.6f && color.B < 0.5f;
}

bool IsGreen(Color color)
{
    // The limit on red keeps gold out, since IsGold asks for more than 0.9 of it.
    return color.G > 0.65f && color.R < 0.6f && color.B < 0.6f;
}

bool IsBlue(Color color)
{
    return color.B > 0.85f && color.R < 0.5f;
}

bool IsRed(Color color)
{
    return color.R > 0.85f && color.G < 0.5f && color.B < 0.5f;
}

bool IsWhite(Color color)
{
    // The weakest channel decides: a pale yellow of 1, 1, 0.8 has a minimum of 0.8 and isn't
    // white.
    return std::min({color.R, color.G, color.B}) > 0.9f;
}

/// A button as a player knows it: by its place and its colour.
struct Patch
{
    Vec2 Min, Max;
    // May stay null in a patch that is used for its place alone, like the notification dot;
    // ShareOn and the call operator need a real function.
    bool (*HasColor)(Color) = nullptr;

    Vec2 Middle() const { return (Min + Max) / 2.0f; }
    float ShareOn(const Screenshot& screen) const { return screen.Share(Min, Max, HasColor); }
    // Lettering and round corners take up part of a button, so about a third in its colour is
    // enough. As a predicate on a screenshot, a patch can be waited for directly, and through
    // std::not_fn its absence can be too.
    bool operator()(const Screenshot& screen) const { return ShareOn(screen) > 0.35f; }
};

class WindowTest : public testing::Test
{
protected:
    /// A game without a window tells where the widgets are, and leaves the purse one coin short of an upgrade.
    WindowTest()
    {
        // Sharing the directory is what carries the gold set below over to the windowed game.
        twin.Setup.DataDirectory = game.Data.Path();
        twin.LaunchToLobby();
        play = Locate("PlayButton", IsGold);
        pause = Locate("PauseButton", IsBlue);
        giveUp = Locate("ExitButton", IsRed);
        // Green is how the button looks once the upgrade can be paid for, so this patch doesn't
        // match in the first lobby, with the purse one coin short.
        buySpeed = Locate("BuySpeedButton", IsGreen);
        speedLevel = Locate("Speed/Level", IsGold);
        // The notification dot that pulses at the corner of the buy button reaches into the label's box.
        constexpr float FarthestPulse = 1.25f;
        const Patch dot = Locate("Speed/Notification", nullptr);
        // Ends the box where the dot reaches at its largest. A dot from 100 to 120 has its middle
        // at 110 and half a width of 10, so the box ends at 110 - 12.5 = 97.5. Otherwise the pulse
        // would change pixels in the box and pass for a new level.
        speedLevel.Max.x = dot.Middle().x - (dot.Max.x - dot.Min.x) / 2 * FarthestPulse;
        // Only the number: past the round corners of its plate walk zombies with white eyes.
        kills = Locate("Hud/**/Kills/Value", IsWhite);
        // At a price of 100 this leaves 99, so the upgrade can only be bought with gold that the
        // run brings in.
        GameDataManager::Instance()->SetGold(TableManager::Instance()->PriceOf(PlayerStatType::SPEED, 2).value() - 1);
        // The twin has to be gone before a test launches the window, so that one game at a time
        // works in the directory.
        twin.Quit();
    }

    // Reads the live scene, so it works only while the twin is running, and its result fits the
    // window only as long as both lay out the canvas alike.
    static Patch Locate(const std::string& widget, bool (*hasColor)(Color))
    {
        const WidgetFrame frame = FrameOf(*Handle(Scene::Get().FindObject("/Canvas")->Find("**/" + widget)));
        return {frame.ToScreen(frame.Extent.Min), frame.ToScreen(frame.Extent.Max), hasColor};
    }

    /// A button that is still popping in can slip from under the pointer, so it may take several clicks.
    [[nodiscard]] bool ClickUntil(const Patch& button, const FunctionRef<bool(const Screenshot&)>& isDone)
    {
        // Starts at the clock's epoch, which is already past, so the first screenshot that isn't
        // done gets a click at once.
        std::chrono::steady_clock::time_point nextClick;
        return game.Shows(button) && game.Shows([&](const Screenshot& screen) {
            // Comes before the click, so that a click that has worked isn't followed by another
            // one on whatever now lies under the pointer. It also means that a condition which
            // holds from the start returns true without any click.
            if (isDone(screen))
                return true;
            if (const auto now = std::chrono::steady_clock::now(); now >= nextClick)
            {
                game.Click(button.Middle());
                nextClick = now + std::chrono::seconds(2);
            }
            return false;
        });
    }

    /// Nothing is left of the fade once the letters on the play button are pure white.
    Screenshot WaitForLobby()
    {
        // Compares exactly instead of with IsWhite, whose limit of 0.9 would accept letters that
        // are still slightly dimmed by the fade.
        const Patch letters{play.Min, play.Max, [](Color color) { return color == Color(); }};
        EXPECT_TRUE(game.Shows([&](const Screenshot& screen) { return play(screen) && letters.ShareOn(screen) > 0; }));
        return game.Display.Capture();
    }

    /// Drags the joystick down until the street has slid by, and lets go.
    void WalkBack()
    {
        const Vec2 thumb(380, 290);
        const Vec2 dragged = thumb - Vec2(0, 50);
        // A square of 16 by 16 around the place where the knob should end up: x from 372 to 388
        // and y from 232 to 248.
        const Patch knob{dragged - 8.0f, dragged + 8.0f, IsBlue};
        const Screenshot before = game.Display.Capture();
        // Were the place blue already, finding the knob there later would prove nothing.
        ASSERT_FALSE(knob(before));

        game.Display.MovePointer(thumb);
        game.Display.PressPointer();
        game.Display.MovePointer(dragged);
        ASSERT_TRUE(game.Shows(knob));
        // Left of the joystick and behind the squad, nothing moves but the street.
        ASSERT_TRUE(game.Shows([&](const Screenshot& screen) {
            // Measured against the picture from before the drag: over 30% of the box must differ,
            // which is more than a stray effect and shows that the squad has really moved.
            return screen.ShareChanged({0, 150}, {170, 400}, before) > 0.3f;
        }));
        game.Display.ReleasePointer();
        // Waits until the release has been drawn, so that the caller goes on with the joystick at
        // rest.
        ASSERT_TRUE(game.Shows(std::not_fn(knob)));
    }

    // Declared before the twin and so destroyed after it, since the twin works in the directory
    // that this one holds.
    WindowedGame game;
    HeadlessGame twin;
    Patch play, pause, giveUp, buySpeed, speedLevel, kills;
};

TEST_F(WindowTest, UpgradeBoughtAfterARunByPointerAloneIsThereAfterARelaunch)
{
    game.Launch();
    const Screenshot firstLobby = WaitForLobby();
    // The picture of the first lobby stays the reference to the end, even across the relaunch, so
    // the same test tells both that the level has changed and that it was kept.
    const auto showsUpgrade = [&](const Screenshot& screen) {
        return screen.ShareChanged(speedLevel.Min, speedLevel.Max, firstLobby) > ShareOfADigit;
    };
    ASSERT_FALSE(buySpeed(firstLobby));
    ASSERT_TRUE(ClickUntil(play, std::not_fn(play)));
    ASSERT_TRUE(game.Shows(pause));
    // The white share of the counter at the start of the run. Another digit covers a different
    // area, so a change of the share beyond the limit means a kill.
    const float zero = kills.ShareOn(game.Display.Capture());
    // A failed ASSERT inside the helper only leaves the helper; the wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(WalkBack());
    ASSERT_TRUE(
        game.Shows([&](const Screenshot& screen) { return std::abs(kills.ShareOn(screen) - zero) > ShareOfADigit; }));

    ASSERT_TRUE(ClickUntil(pause, giveUp));
    ASSERT_TRUE(ClickUntil(giveUp, std::not_fn(giveUp)));
    // Back in the lobby the label must look as it did at first. If it already differed, the
    // ClickUntil below would be done before its first click.
    ASSERT_TRUE(game.Shows(std::not_fn(showsUpgrade)));
    // Waits for the button to turn green first, which takes the gold earned in the run.
    ASSERT_TRUE(ClickUntil(buySpeed, showsUpgrade));
    EXPECT_EQ(game.Quit(SIGTERM), 0) << game.Output();

    game.Launch();
    EXPECT_TRUE(showsUpgrade(WaitForLobby()));
    EXPECT_EQ(game.Quit(SIGINT), 0) << game.Output();
    EXPECT_THAT(game.Data.Read("game.log"), testing::Not(HasSubstr("error: ")));
    // The windowed game has quit, so the twin can load what it saved and confirm as a number what
    // the screenshots only suggest.
    twin.LaunchToLobby();
    EXPECT_EQ(GameDataManager::Instance()->Level(PlayerStatType::SPEED), 2);
}

TEST(ExecutableTest, UnknownOptionGetsTheUsageAndStatusTwo)
{
    Process wrong({BinaryDirectory() / "sector-ten", "--fullscreen"});
    EXPECT_EQ(wrong.Wait(), 2);
    EXPECT_THAT(wrong.Output(), AllOf(HasSubstr("unknown option --fullscreen"), HasSubstr("Usage:")));

    // Asking for help is no mistake, so the usage comes with status 0 here.
    Process help({BinaryDirectory() / "sector-ten", "--help"});
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_THAT(help.Output(), HasSubstr("--data-dir"));
}

TEST(ExecutableTest, ADataDirectoryThatCannotHoldFilesIsRefusedBeforeAnyWindow)
{
    const TempDirectory files;
    files.Write("notes.txt", "not a directory");
    // One path is a file and the other lies below it, so the first can't be used as a directory
    // and the second can't be created; both must give the same reason.
    for (const std::filesystem::path& directory : {files.Path() / "notes.txt", files.Path() / "notes.txt" / "games"})
    {
        Process game({BinaryDirectory() / "sector-ten", "--data-dir", directory}, WithoutDisplay());
        // A missing display would give 1, so 2 shows that the directory was checked first.
        EXPECT_EQ(game.Wait(), 2);
        EXPECT_THAT(game.Output(), HasSubstr("sector-ten: --data-dir " + directory.string() + ": Not a directory\n"));
    }
}

TEST(ExecutableTest, ADataDirectoryThatCannotBeWrittenIsRefusedBeforeAnyWindow)
{
    const std::vector<std::string> noDisplay = WithoutDisplay();
    const TempDirectory files;
    // Another user has to be able to pass through here to reach the directories inside.
    std::filesystem::permissions(files.Path(), std::filesystem::perms::all, std::filesystem::perm_options::add);
    const std::filesystem::path game = BinaryDirectory() / "sector-ten";
    const auto expectRefusal = [&](std::vector<std::string> command, std::vector<std::string> environment,
                                   const std::string& refusal) {
        Process launch(std::move(command), std::move(environment));
        EXPECT_EQ(launch.Wait(), 2);
        EXPECT_THAT(launch.Output(), AllOf(HasSubstr("sector-ten: " + refusal + "\n"), HasSubstr("Usage:")));
    };

    // Root may write anywhere, so the game runs as someone else, who may read the progress but not replace it.
    files.Write("owned/progress.json", R"({"PlayerGold": 777, "PlayerSpeedLv": 4})");
    constexpr auto OnlyTheOwnerWrites = static_cast<std::filesystem::perms>(0755);
    std::filesystem::permissions(files.Path() / "owned", OnlyTheOwnerWrites);
    std::vector<std::string> asAnother{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
    // Only root can switch to another user. Anyone else drops the setpriv prefix, runs the game as
    // themselves and takes the write permission off the directory to get the same denial.
    if (geteuid() != 0)
    {
        asAnother.clear();
        std::filesystem::permissions(files.Path() / "owned", std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
    }
    const std::string owned = (files.Path() / "owned").string();
    asAnother.insert(asAnother.end(), {game, "--data-dir", owned});
    expectRefusal(asAnother, noDisplay, "--data-dir " + owned + ": Permission denied");
    // A refused launch must leave the progress as it was, byte for byte.
    EXPECT_EQ(files.Read("owned/progress.json"), R"({"PlayerGold": 777, "PlayerSpeedLv": 4})");

    // Everything inside has to be made before the flags are set, since an immutable directory
    // takes no new entries.
    files.Write("frozen/progress.json", "{}");
    files.Write("home/sector-ten/progress.json", "{}");
    std::filesystem::create_directories(files.Path() / "frozen home");
    // The flag stops even root, and with a different error than missing permissions: "Operation
    // not permitted" where the case above expects "Permission denied".
    const FileFlag frozen(files.Path() / "frozen", FS_IMMUTABLE_FL);
    const FileFlag frozenDefault(files.Path() / "home/sector-ten", FS_IMMUTABLE_FL);
    const FileFlag frozenHome(files.Path() / "frozen home", FS_IMMUTABLE_FL);
    if (!frozen.IsSet() || !frozenDefault.IsSet() || !frozenHome.IsSet())
        GTEST_SKIP() << "this file system or process can't make a directory immutable";
    const std::string denied = ": Operation not permitted";
    expectRefusal({game, "--data-dir", files.Path() / "frozen"}, noDisplay,
                  "--data-dir " + (files.Path() / "frozen").string() + denied);
    std::vector<std::string> inHome = noDisplay;
    inHome.push_back("XDG_DATA_HOME=" + (files.Path() / "home").string());
    // Without the option, the refusal names the default directory itself, with a slash at its end
    // and no --data-dir in front.
    expectRefusal({game}, inHome, (files.Path() / "home/sector-ten/").string() + denied);
    inHome.back() = "XDG_DATA_HOME=" + (files.Path() / "frozen home").string();
    // Here the game's directory doesn't exist yet and its frozen parent won't let it be made, so
    // creating it is what fails, not writing in it.
    Process unmade({game}, inHome);
    EXPECT_EQ(unmade.Wait(), 2);
    EXPECT_THAT(unmade.Output(), AllOf(HasSubstr("frozen home/sector-ten"), HasSubstr("Operation not permitted")));
}

TEST(ExecutableTest, WhatStopsTheLaunchIsToldInOneLine)
{
    const VirtualDisplay display;
    const TempDirectory files;
    const auto expectRefusal = [&](const std::filesystem::path& directory, std::vector<std::string> environment,
                                   const std::string& reason) {
        Process game({directory / "sector-ten", "--data-dir", files.Path()}, std::move(environment));
        EXPECT_EQ(game.Wait(), 1);
        // The pattern has to match the whole output and allows a line break only at the end, so a
        // second line of any kind fails.
        EXPECT_THAT(game.Output(), MatchesRegex("sector-ten: [^\n]*" + reason + "[^\n]*\n"));
    };
    expectRefusal(BinaryDirectory(), WithoutDisplay(), "no display");
    // The dummy driver offers a display, but no OpenGL to draw with.
    expectRefusal(BinaryDirectory(), {"SDL_VIDEODRIVER=dummy"}, "OpenGL");

    // Only the executable is copied, without the assets that it looks for beside itself. A working
    // display is given, so that the display can't be the reason for the failure.
    std::filesystem::copy(BinaryDirectory() / "sector-ten", files.Path());
    expectRefusal(files.Path(), {"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11"}, "scenes/main.json");
}

TEST(ExecutableTest, TheLaunchCheckFollowsNoLinkAndClearsWhatEarlierLaunchesLeft)
{
    const TempDirectory files;
    files.Write("notes.txt", "the player's own");
    const std::filesystem::path data = files.Path() / "data";
    files.Write("data/.writable-1", "");
    // Clearing must remove the link and leave its target alone, which the text of notes.txt shows
    // below.
    std::filesystem::create_symlink(files.Path() / "notes.txt", data / ".writable-2");
    // The link takes the very name that the check is about to make, as the shell gives its own process number.
    Process linked({"sh", "-c", R"(ln -s "$0/notes.txt" "$0/data/.writable-$$" && exec "$1" --data-dir "$0/data")",
                    files.Path(), BinaryDirectory() / "sector-ten"},
                   WithoutDisplay());
    // Status 1 with a complaint about the display means that the data directory passed its check,
    // despite the link in the way.
    EXPECT_EQ(linked.Wait(), 1);
    EXPECT_THAT(linked.Output(), HasSubstr("no display"));
    EXPECT_EQ(files.Read("notes.txt"), "the player's own");
    EXPECT_THAT(NamesStartingWith(data, ".writable"), testing::IsEmpty());

    // Where nothing can be removed, each launch is refused, and all of them leave one file at most.
    const FileFlag appendOnly(data, FS_APPEND_FL);
    // An append-only directory accepts new files but lets none be removed, so a launch can make
    // its test file there and not clear it away.
    if (!appendOnly.IsSet())
        GTEST_SKIP() << "this file system or process can't make a directory append-only";
    for (int launch = 0; launch < 3; ++launch)
    {
        Process refused({BinaryDirectory() / "sector-ten", "--data-dir", data}, WithoutDisplay());
        EXPECT_EQ(refused.Wait(), 2);
        EXPECT_THAT(refused.Output(), HasSubstr("--data-dir " + data.string() + ": Operation not permitted\n"));
    }
    // The names carry the process number, so three launches that each left a file would leave
    // three.
    EXPECT_THAT(NamesStartingWith(data, ".writable"), testing::SizeIs(testing::Le(1)));
}

TEST(ExecutableTest, AStoreFileThatIsADirectoryIsRefusedBeforeAnyWindow)
{
    for (const std::string store : {"progress.json", "preferences.json"})
    {
        const TempDirectory files;
        // Writing a file below the store's name turns that name into a directory, and one that
        // isn't empty.
        files.Write(store + "/inside", "");
        Process game({BinaryDirectory() / "sector-ten", "--data-dir", files.Path()}, WithoutDisplay());
        EXPECT_EQ(game.Wait(), 2);
        EXPECT_THAT(game.Output(), HasSubstr("sector-ten: " + (files.Path() / store).string() + ": Is a directory\n"));
    }
}

TEST(ExecutableTest, AnEmptyHomeIsRefusedAndARelativeDataHomeIgnored)
{
    const TempDirectory files;
    const std::string home = "HOME=" + (files.Path() / "home").string();
    const std::string absolute = "XDG_DATA_HOME=" + (files.Path() / "shared").string();
    struct Case
    {
        std::vector<std::string> Environment;
        /// Under the temporary directory; none for a refusal.
        std::optional<std::string> Found;
    };
    // An absolute XDG_DATA_HOME wins, even with HOME empty. A relative one counts as missing and
    // the path under HOME is taken; if HOME is empty too, the launch is refused.
    for (const Case& launch : {Case{{"HOME=", "XDG_DATA_HOME"}, std::nullopt},
                               {{"HOME=", "XDG_DATA_HOME=relative"}, std::nullopt},
                               {{home, "XDG_DATA_HOME=relative"}, "home/.local/share/sector-ten"},
                               {{"HOME=", absolute}, "shared/sector-ten"}})
    {
        SCOPED_TRACE(launch.Environment.front() + " " + launch.Environment.back());
        // From the temporary directory, where a relative path would land.
        Process game({"sh", "-c", R"(cd "$0" && exec "$1")", files.Path(), BinaryDirectory() / "sector-ten"},
                     WithoutDisplay(launch.Environment));
        if (launch.Found)
        {
            // The directory was accepted and made, and the launch then failed for want of a
            // display, which gives 1 instead of 2.
            EXPECT_EQ(game.Wait(), 1) << game.Output();
            EXPECT_TRUE(std::filesystem::is_directory(files.Path() / *launch.Found));
        }
        else
        {
            EXPECT_EQ(game.Wait(), 2);
            EXPECT_THAT(game.Output(), HasSubstr("neither XDG_DATA_HOME nor HOME environment is set"));
        }
        EXPECT_FALSE(std::filesystem::exists(files.Path() / "relative"));
    }
}

TEST(ExecutableTest, NothingInTheDataDirectoryIsOpenedThroughALink)
{
    WindowedGame game;
    const TempDirectory elsewhere;
    elsewhere.Write("notes.txt", "sixteen bytes!!\n");
    elsewhere.Write("progress.json", R"({"PlayerGold": 777})");
    const auto link = [&](const std::string& name, const std::string& target) {
        std::filesystem::create_symlink(elsewhere.Path() / target, game.Data.Path() / name);
    };
    link("game.log", "notes.txt");
    // The target doesn't exist, so creating the lock through the link would make it; its absence
    // is checked after the run.
    link("preferences.json.lock", "made by the lock");
    link("progress.json", "progress.json");
    game.Launch();
    EXPECT_EQ(game.Quit(), 0) << game.Output();

    EXPECT_EQ(elsewhere.Read("notes.txt"), "sixteen bytes!!\n");
    EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() / "made by the lock"));
    EXPECT_EQ(elsewhere.Read("progress.json"), R"({"PlayerGold": 777})");
    // A link where the progress stands is damaged, and replaced.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(game.Data.Path() / "progress.json")));
    // The 777 gold stands only in the file behind the link, so finding it here would mean that the
    // link had been read.
    EXPECT_THAT(game.Data.Read("progress.json"), testing::Not(HasSubstr("777")));
    EXPECT_THAT(game.Output(), AllOf(HasSubstr((game.Data.Path() / "game.log").string() + " is not a regular file"),
                                     HasSubstr("preferences.json can't be written")));
}

TEST(ExecutableTest, ALogThatIsNotAFileIsRefusedAndTheGamePlaysOn)
{
    WindowedGame game;
    // Opening a pipe for writing normally waits for a reader, and none comes here, so a launch
    // that simply opened its log would hang.
    ASSERT_EQ(mkfifo((game.Data.Path() / "game.log").c_str(), S_IRUSR | S_IWUSR), 0);
    game.Launch();
    EXPECT_EQ(game.Quit(), 0) << game.Output();
    EXPECT_THAT(game.Output(), HasSubstr((game.Data.Path() / "game.log").string() + " is not a regular file"));
}

} // namespace
