#pragma once

#include "engine/ecs/BakedScene.h"

/// Every component that a baked battle scene can hold. A baker's new component must be added here to reach the game.
engine::ecs::BakedSceneFormat BattleSceneFormat();
