/*
 * Starts the real game without a display, taps its way from the lobby into a run and lets a tenth
 * of a second pass, all in the constructor, so a derived SetUp already finds a battle. The static
 * accessors count on that launch.
 */
#pragma once

#include "engine/ecs/World.h"
#include "game/ECS_ComponentData/GameManagerComponentData.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"
#include "game/scene/TableManager.h"
#include "support/game/Battlefield.h"
#include "support/game/HeadlessGame.h"

#include <gmock/gmock.h>

/// The real game, a moment into a run with one soldier at the start point.
class BattleTest : public testing::Test
{
protected:
    BattleTest()
    {
        game.LaunchToLobby();
        game.Tap("PlayButton");
        game.Run(0.1f);
    }

    static engine::ecs::World& World() { return engine::ecs::World::Get(); }
    static GameManager& Manager() { return *GameManager::Instance(); }
    static PlayerController& Squad() { return *PlayerController::Instance(); }

    HeadlessGame game;
};
