/*
 * Lets an autopilot play a fully upgraded squad from the lobby to the last sector, once at 60 and
 * once at 30 frames a second, so that a route which only works at one frame length is noticed.
 */
#include "game/scene/GameManager.h"
#include "support/game/Autopilot.h"
#include "support/game/Battlefield.h"

#include <gmock/gmock.h>

namespace
{

/// At the frames a second that the game holds, and at the thirty of a slower phone.
class WholeRouteTest : public testing::TestWithParam<int>
{
};

} // namespace

TEST_P(WholeRouteTest, AFullyUpgradedSquadWalksThroughEveryGateToTheSecondBossOfTheLastSector)
{
    HeadlessGame game;
    game.FrameSeconds = 1.0f / static_cast<float>(GetParam());
    game.LaunchToLobby();
    Battlefield::BuyEverything();
    Autopilot pilot(game);
    pilot.StartRun();

    const GameManager& manager = *GameManager::Instance();
    const GameFlowData& flow = Battlefield::FlowData();
    for (int sector = 2; sector <= LastSectorLevel; ++sector)
    {
        // The level number alone isn't enough: the squad must also have walked into the sector
        // before the next wait begins.
        const auto hasEntered = [&] { return flow.PlayingSectorLevel == sector && flow.IsEnterPlayerInSector; };
        pilot.Fight(200, hasEntered);
        ASSERT_TRUE(hasEntered()) << "sector " << sector;
    }

    // A boss standing after at least one kill is a later one; the kill count alone would be
    // satisfied before it appears.
    const auto hasMetSecondBoss = [&] { return manager.BossKillCount > 0 && Battlefield::Boss(); };
    pilot.Fight(400, hasMetSecondBoss);
    EXPECT_TRUE(hasMetSecondBoss());
    EXPECT_TRUE(manager.IsPlayingGame);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, WholeRouteTest, testing::Values(60, 30));
