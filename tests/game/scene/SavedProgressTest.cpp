/*
 * Checks how the player's progress is kept, by comparing what the getters report with what
 * progress.json holds. Tests change values through the setters or put a prepared file in place
 * with LaunchWith, then launch again to see what is read back. Damaged, missing and oversized
 * values are covered, and so is a save cut short by an error. Memory and file can differ for a
 * while, so the order of setters, launches and reads of the file matters.
 */
#include "base/GameDataManager_Sample.h"
#include "engine/storage/DataNode.h"
#include "framework/GameManager.h"
#include "support/game/ScreenTest.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace
{

// The levels in veteran run from 2 to 9 without a repeat, so two keys that are swapped show up as
// wrong values.
class SavedProgressTest : public ScreenTest
{
protected:
    /// The keys are a format: players' files have them.
    const nlohmann::json veteran = nlohmann::json::parse(R"({
        "PlayerGold": 1234, "SoundSwitch": false, "PlayerUnitCount": 2, "HasLeftStartUnit": true,
        "HasRightStartUnit": false, "HighScoreSector": 6, "PlayerSpeedLv": 2, "PlayerAttackLv": 3, "PlayerHealthLv": 4,
        "WeaponPistolLv": 5, "WeaponRifleLv": 6, "WeaponShotGunLv": 7, "WeaponLauncherLv": 8, "WeaponFlameThrowerLv": 9
    })");

    // Reads the file anew on each call, so the result is what has been written by then. Asking the
    // returned object for a key that the file lacks gives null.
    nlohmann::json Saved() const { return nlohmann::json::parse(game.Data.Read("progress.json")); }

    void LaunchWith(const nlohmann::json& progress)
    {
        // The game has to be closed before the file is replaced, so that it cannot save over it,
        // and the launch then reads the new content.
        game.Quit();
        game.Data.Write("progress.json", progress.dump());
        game.LaunchToLobby();
    }

    static auto Belongings()
    {
        const GameDataManager& progress = Progress();
        return std::tuple(progress.Gold(), progress.SoundSwitch(), progress.PlayerStartUnitCount(),
                          progress.HasLeftStartUnit(), progress.HasRightStartUnit(), progress.HighScoreSector());
    }

    // The order matches that of ForEachTrack, and the first test relies on this when it hands out
    // 2, 3, 4 and so on.
    static std::array<int, 8> Levels()
    {
        const GameDataManager& progress = Progress();
        return {progress.PlayerSpeedLv(),    progress.PlayerAttackLv(),      progress.PlayerHealthLv(),
                progress.WeaponPistolLv(),   progress.WeaponRifleLv(),       progress.WeaponShotGunLv(),
                progress.WeaponLauncherLv(), progress.WeaponFlameThrowerLv()};
    }

    static void ExpectANewPlayer()
    {
        EXPECT_EQ(Belongings(), std::tuple(0, true, Tables().DefaultUnitCount, false, false, 1));
        EXPECT_THAT(Levels(), testing::Each(1));
    }
};

} // namespace

TEST_F(SavedProgressTest, EveryValueIsWrittenAtOnceUnderItsKeyAndReadBack)
{
    // Shows that the values set below differ from what a new player has, so they cannot be
    // defaults read back.
    ExpectANewPlayer();
    Progress().SetGold(1234);
    Progress().SetSoundSwitch(false);
    Progress().SetPlayerStartUnitCount(2);
    Progress().SetHasLeftStartUnit(true);
    Progress().SetHasRightStartUnit(false);
    Progress().SetHighScoreSector(6);
    int level = 2;
    ForEachTrack([&](auto track) { Progress().SetLevel(track, level++); });
    // No quit or launch comes before this, so a setter that put off its write would fail here.
    for (const auto& [key, value] : veteran.items())
        EXPECT_EQ(Saved()[key], value) << key;

    game.Launch();
    EXPECT_EQ(Belongings(), std::tuple(1234, false, 2, true, false, 6));
    EXPECT_THAT(Levels(), testing::ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(SavedProgressTest, OffersLastUntilTheNextRunOrLaunchAndSkippingUntilTheNextLaunch)
{
    const auto expectOffers = [&](bool areSet) {
        for (const std::string track :
             {"SPEED", "ATTACK", "HEALTH", "PISTOL", "RIFLE", "SHOT_GUN", "LAUNCHER", "FLAME_THROWER"})
            EXPECT_EQ(Saved()["WatchAD_" + track], areSet) << track;
        ForEachTrack([&](auto track) { EXPECT_EQ(Progress().GetAdvertiseUpgrade(track), areSet); });
    };
    Progress().SetIsSkip_AD(true);
    // Despite its name the call sets the offers of all tracks to the value it is given, here true.
    Progress().ClearAdvertiseUpgradde(true);
    expectOffers(true);
    // Starting a run withdraws the offers but leaves the skipping of advertisements as it was.
    StartQuietRun();
    expectOffers(false);
    EXPECT_EQ(Saved()["IsSkip_AD"], true);

    // Set once more, so that it is the launch and not the earlier run that clears them.
    Progress().ClearAdvertiseUpgradde(true);
    game.Launch();
    expectOffers(false);
    EXPECT_FALSE(Progress().IsSkip_AD());
}

TEST_F(SavedProgressTest, AValueOutOfRangeIsReadAsTheNearestLoggedOnceAndItsFileKept)
{
    int damaged = 0;
    // One value lies above the range of the levels and one below the range of all numbers. For
    // gold 999 is valid, which is why that key is passed over below.
    for (const int stray : {999, -5})
    {
        nlohmann::json progress = veteran;
        for (auto& value : progress)
            if (value.is_number())
                value = stray;
        LaunchWith(progress);
        ForEachTrack([&](auto track) { EXPECT_EQ(Progress().Level(track), stray > 0 ? Tables().TopLevel(track) : 1); });
        EXPECT_EQ(Progress().HighScoreSector(), stray > 0 ? Tables().SectorDictionaty.Count() : 1);
        EXPECT_EQ(Progress().Gold(), std::max(stray, 0));
        for (const std::string key : {"WeaponRifleLv", "PlayerGold", "HighScoreSector"})
        {
            if (key == "PlayerGold" && stray > 0)
                continue;
            // Exactly one line may name the key and its value, and it must announce the copy by
            // its next number: 1 for the first stray value, 2 for the second.
            EXPECT_THAT(TestLog::Get().LinesWith(fmt::format("{} holds {},", key, stray)),
                        testing::ElementsAre(testing::AllOf(
                            testing::HasSubstr("so it reads as"),
                            testing::HasSubstr(fmt::format("kept as progress.json.damaged-{}", damaged + 1)))))
                << key;
        }
        // Reading a bad value leaves the file alone; it still holds the stray number at this
        // point.
        EXPECT_EQ(Saved()["WeaponRifleLv"], stray);

        // The corrected values must also be playable. The unit count was stray too, and the squad
        // ends at its maximum for 999 and at 1 for -5.
        StartQuietRun();
        Flow().OnIncreaseKillCount(1000);
        EXPECT_EQ(Squad().CurrentUnitCount, stray > 0 ? Tables().UnitMaxCount : 1);
        // This setter writes the file, so by now the damaged one must have been put aside with its
        // stray value intact. The counter moves on in the next line, and the later checks depend
        // on that.
        Progress().SetSoundSwitch(true);
        const auto aside = nlohmann::json::parse(game.Data.Read(fmt::format("progress.json.damaged-{}", ++damaged)));
        EXPECT_EQ(aside["WeaponRifleLv"], stray);
        // Empties the log, so that the check after the next launch sees new lines only.
        TestLog::Get().TakeLines();

        // What was read in its place is saved, so the next launch finds nothing to keep.
        game.Launch();
        EXPECT_EQ(Saved()["WeaponRifleLv"], Progress().WeaponRifleLv());
        // Another save, to show that no further copy is made once the file is sound.
        Progress().SetSoundSwitch(false);
        EXPECT_FALSE(std::filesystem::exists(game.Data.Path() / fmt::format("progress.json.damaged-{}", damaged + 1)));
        EXPECT_THAT(TestLog::Get().LinesWith(" holds "), testing::IsEmpty());
    }
}

TEST_F(SavedProgressTest, ARunEndCutShortByAFaultSavesNoneOfItAndForgetsIt)
{
    constexpr int RunGold = 700;
    constexpr int EndSector = 4;
    Progress().SetGold(777);
    StartQuietRun();
    Flow().SectorSetting(EndSector, true);
    Squad().GainGold(RunGold);
    // The result screen fails after the run's gold is set and before the best sector is.
    Ui().Result_KillCount = {};
    RunOutOfTime();
    // Takes the one expected error out of the log.
    EXPECT_THAT(TestLog::Get().TakeErrors(), testing::SizeIs(1));
    // Both memory and file stay at 777; had the gold been kept, they would hold 777 + 700 = 1477.
    EXPECT_EQ(Progress().Gold(), 777);
    EXPECT_EQ(Progress().HighScoreSector(), 1);
    EXPECT_EQ(Saved()["PlayerGold"], 777);
    // The key was never written, so looking it up gives null.
    EXPECT_EQ(Saved()["HighScoreSector"], nullptr);
}

TEST_F(SavedProgressTest, ErasingIsOneWriteTakesTheBoughtPlacesTooAndShowsAtTheNextLaunch)
{
    int steps = 0;
    game.Setup.AfterSaveStep = [&] { ++steps; };
    LaunchWith(veteran);
    // Launching may save as well, so the count starts again just before the write that is
    // measured.
    steps = 0;
    Progress().SetGold(1);
    // Reads the count and resets it in one go. The number of steps in a write is measured and not
    // fixed here, so the test holds if saving gains a step.
    const int stepsOfOneWrite = std::exchange(steps, 0);
    Progress().OnCacheClear();
    EXPECT_EQ(steps, stepsOfOneWrite);
    EXPECT_EQ(Saved(), nlohmann::json::object());
    // Erasing empties the file but not the values in memory, which last until the next launch.
    EXPECT_EQ(Progress().Gold(), 1);
    game.LaunchToLobby();
    ExpectANewPlayer();
}

TEST_F(SavedProgressTest, AProgressFileThatIsGoneOrHoldsOddValuesLosesNothing)
{
    LaunchWith(veteran);
    // The file is removed with the game closed, so the next launch has to manage without it.
    game.Quit();
    std::filesystem::remove(game.Data.Path() / "progress.json");
    game.LaunchToLobby();
    EXPECT_EQ(Belongings(), std::tuple(1234, false, 2, true, false, 6));
    EXPECT_THAT(game.Data.Read("game.log"),
                testing::HasSubstr("progress.json is missing, and the last good file is used"));

    nlohmann::json odd = veteran;
    // A whole number written as a float is accepted, but the text "4" below is not turned into a
    // number and reads as level 1.
    odd["PlayerGold"] = 777777.0;
    odd["PlayerSpeedLv"] = "4";
    LaunchWith(odd);
    EXPECT_EQ(Progress().Gold(), 777777);
    EXPECT_EQ(Progress().PlayerSpeedLv(), 1);
    EXPECT_EQ(TestLog::Get().LinesWith("PlayerSpeedLv holds \"4\"").size(), 1);
    // The save triggered here is what sets the odd file aside, with its text value unchanged.
    Progress().SetGold(1);
    EXPECT_EQ(nlohmann::json::parse(game.Data.Read("progress.json.damaged-1"))["PlayerSpeedLv"], "4");
}

TEST_F(SavedProgressTest, GoldStopsAtTheLargestValueWhereverItComesFrom)
{
    constexpr int Largest = std::numeric_limits<int>::max();
    // One below the limit, so the reward for five kills would overflow a plain int addition.
    Progress().SetGold(Largest - 1);
    StartQuietRun();
    Flow().OnIncreaseKillCount(5);
    EXPECT_EQ(Flow().PlayerGold, Largest);
    // This float is far outside int, and converting such a value is undefined in C++, so the limit
    // has to apply before the conversion.
    Squad().GainGold(1e20f);
    EXPECT_EQ(Flow().PlayerGold, Largest);
    RunOutOfTime();
    // The saved gold is already at the limit when the same amount is added again, which tests the
    // path outside a run.
    Progress().AddGold(Largest);
    EXPECT_EQ(Saved()["PlayerGold"], Largest);
}

TEST_F(SavedProgressTest, TheSampleStoreAndTheSettingsWorkInASceneOfTheirOwn)
{
    // This scene holds just the sample store and the game manager, so neither may depend on the
    // usual scene.
    game.Overlay.Write("sample.json", R"({"Objects": [{"Components": {
        "GameDataManager_Sample": {}, "OrvaneBase.GameManager": {"settings": "settings/game_setting.json"}}}]})");
    game.Quit();
    game.Setup.ScenePath = "sample.json";
    game.Launch();
    GameDataManager_Sample::Instance()->SetGold(8);
    // Launching again drops the value in memory, so the 8 below must come from the file.
    game.Launch();
    EXPECT_EQ(GameDataManager_Sample::Instance()->Gold(), 8);
    EXPECT_EQ(Saved()["CurrGold"], 8);
    EXPECT_EQ(GameDataManager_Sample::Instance()->SampleDataDict.At(2).NICKNAME, "Bravo");

    const OrvaneBase::GameSetting& settings = *Scene::Get().FindFirst<OrvaneBase::GameManager>()->settings;
    EXPECT_THAT(settings.StoreURL(), testing::HasSubstr("/store/apps/details"));
    EXPECT_EQ(settings.SharedInfo->appLovin_PlacementID_AOS_Reward, "Rewarded_Android");
    EXPECT_EQ(OrvaneBase::GameSettingSharedInfo().appLovinSdkKey.size(), 86);
}
