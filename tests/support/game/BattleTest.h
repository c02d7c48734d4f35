#pragma once

#include "engine/ecs/World.h"
#include "game/ECS_ComponentData/GameManagerComponentData.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"
#include "support/game/ScreenTest.h"

/// The real game, a moment into a run with one soldier at the start point.
class BattleTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        game.Tap("PlayButton");
        game.Run(0.1f);
    }

    static engine::ecs::World& World() { return engine::ecs::World::Get(); }
};
