/*
 * Drives the developer panel by tapping its buttons in a headless game and compares the saved
 * progress, the tables and the screen texts with what the taps should bring. Grants are tried from
 * the lobby, the result screen and the middle of a run, because each shows gold in a text of its
 * own. Choosing a sector takes two steps, stepping to it and then setting it, and the choice shows
 * in the run started afterwards.
 */
#include "engine/core/Application.h"
#include "game/scene/FPS_Debuger.h"
#include "game/scene/FieldItemController.h"
#include "support/game/ScreenTest.h"

using namespace engine;

namespace
{

class DeveloperPanelTest : public ScreenTest
{
protected:
    DeveloperPanelTest() { game.Setup.IsDeveloper = true; }
};

TEST_F(DeveloperPanelTest, ItAndTheOverlayExistOnlyForADeveloper)
{
    game.Run(3);
    // Frames of a sixtieth of a second last 1000 / 60 = 16.7 ms.
    EXPECT_EQ(Scene::Get().FindFirst<FPS_Debuger>()->FpsText->Value, "16.7 ms (60 fps)");

    // The changed flag is followed by a new launch, and the button and the overlay are looked for
    // after that.
    game.Setup.IsDeveloper = false;
    game.LaunchToLobby();
    EXPECT_FALSE(game.CanTap("DeveloperButton"));
    EXPECT_EQ(Scene::Get().FindFirst<FPS_Debuger>(), nullptr);
}

TEST_F(DeveloperPanelTest, GrantsGoldAndLevelsUntilTheSaveIsErased)
{
    game.Tap("DeveloperButton");
    game.Tap("SmallGoldButton");
    game.Tap("ManyGoldButton");
    EXPECT_EQ(Progress().Gold(), 10'001'000);

    const float firstHealth = Tables().UnitMaxHp;
    // Must stand in the order in which ForEachTrack visits the tracks, with a name for each, since
    // the iterator moves on once per track and has no check for the end.
    const std::array names{"Speed", "Attack", "Health", "Pistol", "Rifle", "ShotGun", "Launcher", "FlameThrower"};
    auto name = names.begin();
    ForEachTrack([&](auto track) {
        EXPECT_EQ(Progress().Level(track), 1);
        game.Tap(fmt::format("Max{}Button", *name++));
        EXPECT_EQ(Progress().Level(track), Tables().TopLevel(track));
    });
    EXPECT_GT(Tables().UnitMaxHp, firstHealth);

    game.Tap("ClearSaveButton");
    EXPECT_TRUE(Application::Get().IsQuitRequested());
    // Erasing asks the application to quit, so the empty save is looked at after a new launch, as
    // a player would meet it.
    game.LaunchToLobby();
    EXPECT_EQ(Progress().Gold(), 0);
    Ui().CHEAT_MAX_LEVEL_SETTING(0);
    EXPECT_GT(Progress().WeaponFlameThrowerLv(), 1);
}

TEST_F(DeveloperPanelTest, ClosingItShowsTheGrantsOnTheLobbyBehind)
{
    game.Tap("DeveloperButton");
    game.Tap("ManyGoldButton");
    game.Tap("MaxSpeedButton");
    game.Tap("DeveloperCloseButton");
    // 1 tap on the large grant gives 10,000,000, which the lobby shortens to "10.0M"; the price
    // text turns to the affordable colour through the same grant.
    EXPECT_EQ(Ui().Lobby_GoldText->Value, "10.0M");
    EXPECT_EQ(Ui().ArmyManager->Lobby_SpeedLevelText->Value, "Level MAX");
    EXPECT_EQ(Ui().ArmyManager->Lobby_AttackPriceText->Color, Ui().COLOR_PURCHASE_POSITIVE);
    EXPECT_TRUE(IsShown(Ui().WeaponManager->GoUpgradeTabNoti));
}

TEST_F(DeveloperPanelTest, ClosingItShowsTheGrantOnTheResultScreenAndTheRewardCountsUpFromIt)
{
    SetLobbyGold(500);
    StartQuietRun();
    RunOutOfTime();
    ASSERT_TRUE(IsShown(Ui().Result_Panel));
    EXPECT_EQ(Ui().Result_GoldText->Value, Ui().GetCommaText(500));
    game.Tap("DeveloperButton");
    game.Tap("SmallGoldButton");
    game.Tap("DeveloperCloseButton");
    EXPECT_EQ(Ui().Result_GoldText->Value, Ui().GetCommaText(1'500));

    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("ResultCollectButton"); }, 5));
    game.Tap("ResultCollectButton");
    game.Run(3);
    // The reward is added to the gold as it stood after the grant: 500 + 1,000 = 1,500, plus the
    // sector's reward. A total kept from before the panel was opened would lose the 1,000.
    EXPECT_EQ(Progress().Gold(), 1'500 + Flow().CurrentSectorData->SECTOR_REWARD_VALUE);
    EXPECT_EQ(Ui().Lobby_GoldText->Value, Ui().GetCommaText(Progress().Gold()));
}

TEST_F(DeveloperPanelTest, GoldGrantedDuringARunIsStillThereAfterIt)
{
    StartQuietRun();
    game.Tap("DeveloperButton");
    game.Tap("SmallGoldButton");
    game.Tap("ManyGoldButton");
    game.Tap("DeveloperCloseButton");
    EXPECT_EQ(Ui().InGame_GoldText->Value, "10.0M");

    RunOutOfTime();
    EXPECT_FALSE(Flow().IsPlayingGame);
    // The grants made during the run, 1,000 + 10,000,000, must have reached the saved gold once
    // the run is over, not just the in-game text.
    EXPECT_EQ(Progress().Gold(), 10'001'000);
}

TEST_F(DeveloperPanelTest, TheLastSectorHasNoClockWhenARunStartsThere)
{
    const std::pair<int, bool> jumps[] = {{LastSectorLevel - 1, true}, {LastSectorLevel, false}};
    for (const auto& [sector, hasClock] : jumps)
    {
        SCOPED_TRACE(sector);
        game.LaunchToLobby();
        game.Tap("DeveloperButton");
        // The choice starts at sector 1 and the first step back wraps round to the last sector.
        // The last sector therefore takes one tap and the one before it takes two.
        for (int step = sector; step <= LastSectorLevel; ++step)
            game.Tap("PreviousSectorButton");
        game.Tap("SetSectorButton");
        game.Tap("DeveloperCloseButton");

        StartQuietRun();
        const float start = Ui().RemainTime;
        game.Run(2);
        EXPECT_EQ(Flow().CurrentSectorData->SECTOR_LEVEL, sector);
        EXPECT_EQ(Ui().RemainTime < start, hasClock);
        EXPECT_EQ(IsShown(Ui().InGame_LastBossIcon), !hasClock);
        EXPECT_EQ(Ui().InGame_Timer->Value == "x0", !hasClock);

        // This is the smallest positive normal float, not the lowest value, so time is still left
        // before the step. One frame uses it up and ends the run where the clock counts; in the
        // last sector play goes on.
        Ui().RemainTime = std::numeric_limits<float>::min();
        game.Step();
        EXPECT_EQ(Flow().IsPlayingGame, !hasClock);
    }
}

TEST_F(DeveloperPanelTest, StartsTheNextRunInAChosenSectorWithoutAdvertisements)
{
    game.Tap("DeveloperButton");
    // The choice wraps at both ends: from 1 back to 10, on to 1 again, then to 2, which is the
    // sector set below.
    const std::pair<const char*, const char*> steps[] = {
        {"PreviousSectorButton", "10"}, {"NextSectorButton", "1"}, {"NextSectorButton", "2"}};
    for (const auto& [button, sector] : steps)
    {
        game.Tap(button);
        EXPECT_EQ(Ui().CHEAT_SECTOR_TEXT->Value, sector);
    }
    game.Tap("SetSectorButton");
    game.Tap("SkipAdButton");
    EXPECT_EQ(Ui().CHEAT_SKIP_AD->Value, "Skip AD");
    game.Tap("DeveloperCloseButton");

    game.Tap("RecruitAdButton");
    StartQuietRun();
    EXPECT_EQ(Squad().CurrentUnitCount, 2);
    EXPECT_EQ(Flow().CurrentSectorData->SECTOR_LEVEL, 2);
    EXPECT_NEAR(Ui().RemainTime, Flow().CurrentSectorData->LIMIT_TIME, 0.1f);
}

TEST_F(DeveloperPanelTest, LaysWeaponsOutInRowsOfThreeForTheSquadToTake)
{
    StartQuietRun();
    game.Tap("DeveloperButton");
    for (const char* weapon : {"Rifle", "Launcher", "Rifle", "SixShotGun"})
        game.Tap(fmt::format("Drop{}Button", weapon));
    game.Tap("DeveloperCloseButton");

    std::vector<Vec3> places;
    for (const Handle<FieldItemController> item : Flow().FieldItemList)
        places.push_back(item->Object().Position() - Flow().StartPoint->Position());
    // Places fill from left to right, 3 apart, and the fourth weapon opens the next row at z = 6.
    // The second Rifle gets a place of its own. The launcher lies straight ahead of the start, so
    // a stick pushed forward leads to it.
    EXPECT_EQ(places, (std::vector<Vec3>{{-3, 0, 3}, {0, 0, 3}, {3, 0, 3}, {-3, 0, 6}}));

    game.PushStick({0, 1});
    EXPECT_TRUE(game.RunUntil([] { return Squad().CurrentWeaponData->WEAPON_TYPE == WeaponType::LAUNCHER; }, 2));
}

} // namespace
