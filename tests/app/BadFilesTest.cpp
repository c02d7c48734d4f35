/*
 * Damages the game's files in seeded ways and checks how the game takes it. Damaged chooses the
 * kind of damage from the seed, so a failure can be repeated from the file and seed in its trace.
 * Assets are damaged through the overlay, and a launch may refuse them with a DataError that names
 * a file. Saved files are damaged in the game's data, and there the game must play on and save
 * again.
 */
#include "engine/core/DataError.h"
#include "engine/core/Random.h"
#include "engine/storage/DataNode.h"
#include "game/scene/GameDataManager.h"
#include "support/engine/TestLog.h"
#include "support/game/Autopilot.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace
{

// Seeds 0 to 8 give a JSON file three cuts, three flipped bits and three replaced values. Another
// file gets three cuts and six flipped bits.
constexpr int DamagesPerFile = 9;

std::size_t Below(std::size_t count, RandomStream& dice)
{
    // The product can round up to `count` itself when the fraction is close to 1, hence the cap.
    // `count` must be at least 1.
    return std::min(static_cast<std::size_t>(dice.Fraction() * static_cast<float>(count)), count - 1);
}

void CollectValues(Json& value, std::vector<Json*>& values)
{
    if (!value.is_structured())
        return;
    for (Json& element : value)
    {
        // The pointers lead into the document, and replacing a value destroys those inside it.
        // Only one value may be replaced per collection.
        values.push_back(&element);
        CollectValues(element, values);
    }
}

std::string WithAValueOfAnotherType(const std::string& text, RandomStream& dice)
{
    static const Json Strangers = Json::parse(R"([null, true, -1, 0, 2147483647, 1e30, "", "stray", [], [1], {}])");
    // The last argument lets the parser skip comments in the file; dump() then writes the document
    // without them.
    Json document = Json::parse(text, nullptr, true, true);
    std::vector<Json*> values{&document};
    CollectValues(document, values);
    *values[Below(values.size(), dice)] = Strangers[Below(Strangers.size(), dice)];
    return document.dump();
}

/// In turn: cut short, with one bit flipped, and for JSON with one value replaced.
std::string Damaged(std::string contents, bool isJson, int seed)
{
    RandomStream dice(seed);
    // The length kept is below the full size, so at least one byte is lost, and possibly all of
    // them.
    if (seed % 3 == 0)
        return contents.substr(0, Below(contents.size(), dice));
    if (seed % 3 == 2 && isJson)
        return WithAValueOfAnotherType(contents, dice);
    // The mask has exactly one of its eight bits set, so the contents do change.
    contents[Below(contents.size(), dice)] ^= static_cast<char>(1 << Below(8, dice));
    return contents;
}

void PlayALittle(HeadlessGame& game)
{
    game.FrameSeconds = 0.05f;
    game.Launch();
    game.Run(2);
    // Damage can leave the game without a button to press, and that alone is no failure.
    if (game.CanTap("PlayButton"))
        game.Tap("PlayButton");
    game.PushStick({0, 1});
    game.Run(6);
}

using BadAssetTest = testing::TestWithParam<std::string>;
using BadStoreTest = testing::TestWithParam<std::string>;

} // namespace

/// A harmless change plays on, perhaps with errors in the log. Any other exception, a crash or a hang fails the test.
TEST_P(BadAssetTest, PlaysOnOrEndsWithAnErrorThatNamesAFile)
{
    const std::string whole = ReadWholeFile(BuiltAssetDirectory() / GetParam());
    ASSERT_FALSE(whole.empty());
    int refusals = 0;
    for (int seed = 0; seed < DamagesPerFile; ++seed)
    {
        SCOPED_TRACE(seed);
        // A new game for each seed keeps one damage from reaching the next.
        HeadlessGame game;
        game.Overlay.Write(GetParam(), Damaged(whole, GetParam().ends_with(".json"), seed));
        try
        {
            PlayALittle(game);
        }
        catch (const DataError& error)
        {
            EXPECT_THAT(error.what(), testing::ContainsRegex("\\.(json|scene|navigation|glb)"));
            ++refusals;
        }
        game.Quit();
        TestLog::Get().TakeErrors();
    }
    // The three cuts alone can reach this number. Without it the test would pass even if the
    // damaged file were never read.
    EXPECT_GE(refusals, DamagesPerFile / 3);
}

INSTANTIATE_TEST_SUITE_P(Files, BadAssetTest,
                         testing::Values("tables.json", "scenes/main.json", "scenes/city.json", "scenes/resources.json",
                                         "templates/squad.json", "screens/hud.json", "settings/game_setting.json",
                                         "baked/battle.scene", "baked/city.navigation", "models/soldier.glb"));

/// The sound of a defeat first plays well into a run: a fault in it must not wait that long to show.
TEST(BadSoundTest, ADamagedSoundEndsTheGameAtLaunchNamingTheFile)
{
    constexpr std::size_t BitsPerSampleOffset = 34;
    std::string sound = ReadWholeFile(BuiltAssetDirectory() / "sounds/result_fail.wav");
    ASSERT_GT(sound.size(), BitsPerSampleOffset);
    // A WAV header in the usual layout holds the bits per sample here, low byte first. Only the
    // high byte changes, to 206; with a low byte of 16 that makes 206 * 256 + 16 = 52752.
    sound[BitsPerSampleOffset + 1] = '\xce';
    HeadlessGame game;
    game.Overlay.Write("sounds/result_fail.wav", sound);
    EXPECT_THAT([&] { game.Launch(); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("sounds/result_fail.wav: 52752 bits a sample")));
}

TEST_P(BadStoreTest, TheGameRecoversAndSavesAgain)
{
    HeadlessGame game;
    game.Launch();
    // Gold and a round of shopping give the game something to save before the file is read.
    GameDataManager::Instance()->SetGold(5000);
    game.LaunchToLobby();
    Autopilot(game).Shop();
    game.Quit();
    const std::string whole = game.Data.Read(GetParam());
    ASSERT_FALSE(whole.empty());

    for (int seed = 0; seed < DamagesPerFile; ++seed)
    {
        SCOPED_TRACE(seed);
        game.Data.Write(GetParam(), Damaged(whole, true, seed));
        PlayALittle(game);
        EXPECT_TRUE(game.CanTap("PauseButton"));
        EXPECT_GE(GameDataManager::Instance()->Gold(), 0);
        // Each pass saves a different amount, so a value left from the pass before can't satisfy
        // the check after the relaunch.
        GameDataManager::Instance()->SetGold(seed);
        game.Launch();
        EXPECT_EQ(GameDataManager::Instance()->Gold(), seed);
        game.Quit();
        TestLog::Get().TakeErrors();
    }
}

TEST_P(BadStoreTest, AFileNestedEightyThousandDeepIsSetAsideAndTheBackupUsed)
{
    constexpr int Depth = 80'000;
    std::string fromTheTop;
    // One file is deep from its root, the other only under a key that follows a readable gold
    // value.
    for (int level = 0; level < Depth; ++level)
        fromTheTop += R"({"Inner": )";
    fromTheTop += "5" + std::string(Depth, '}');
    const std::string inAKey =
        R"({"PlayerGold": 5, "Deep": )" + std::string(Depth, '[') + std::string(Depth, ']') + "}";

    HeadlessGame game;
    game.Launch();
    GameDataManager::Instance()->SetGold(777);
    game.Quit();
    int damaged = 0;
    for (const std::string& deep : {inAKey, fromTheTop})
    {
        game.Data.Write(GetParam(), deep);
        game.LaunchToLobby();
        // The gold in the damaged file is 5, so 777 shows that nothing of it was taken over.
        EXPECT_EQ(GameDataManager::Instance()->Gold(), 777);
        // The number goes up with each damaged file, so the second one doesn't overwrite the
        // first.
        const std::string aside = fmt::format("{}.damaged-{}", GetParam(), ++damaged);
        EXPECT_THAT(game.Data.Read("game.log"),
                    testing::HasSubstr(GetParam() + " can't be read. It is kept as " + aside));
        EXPECT_EQ(game.Data.Read(aside), deep);
        EXPECT_FALSE(nlohmann::json::parse(game.Data.Read(GetParam())).contains("Deep"));
        game.Quit();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadStoreTest, testing::Values("progress.json", "preferences.json"));
