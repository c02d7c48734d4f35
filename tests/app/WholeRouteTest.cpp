#include "game/scene/GameManager.h"
#include "support/game/Autopilot.h"
#include "support/game/Battlefield.h"

#include <gmock/gmock.h>

TEST(WholeRoute, AFullyUpgradedSquadWalksThroughEveryGateToTheSecondBossOfTheLastSector)
{
    HeadlessGame game;
    game.FrameSeconds = 1.0f / 60;
    game.LaunchToLobby();
    Battlefield::BuyEverything();
    Autopilot pilot(game);
    pilot.StartRun();

    const GameManager& manager = *GameManager::Instance();
    const GameFlowData& flow = Battlefield::FlowData();
    for (int sector = 2; sector <= LastSectorLevel; ++sector)
    {
        const auto hasEntered = [&] { return flow.PlayingSectorLevel == sector && flow.IsEnterPlayerInSector; };
        pilot.Fight(200, hasEntered);
        ASSERT_TRUE(hasEntered()) << "sector " << sector;
    }

    const auto hasMetSecondBoss = [&] { return manager.BossKillCount > 0 && Battlefield::Boss(); };
    pilot.Fight(400, hasMetSecondBoss);
    EXPECT_TRUE(hasMetSecondBoss());
    EXPECT_TRUE(manager.IsPlayingGame);
}
