#pragma once

#include "engine/ecs/World.h"
#include "game/Data/GameEnums.h"

// The resource manager's pools hold entities by name only; these keep them disabled for as long as they are in there.

/// An entity from the pool of `type`, or a new copy of `prefab`. It is enabled when the system's update ends.
engine::ecs::Entity TakeEffect(engine::ecs::World& world, EffectType type, engine::ecs::Entity prefab);
void ReturnEffect(engine::ecs::World& world, EffectType type, engine::ecs::Entity effect);
