#pragma once

#include "engine/ecs/World.h"

/// Turns zombies without health into corpses and removes old corpses. Both take effect when the next frame begins.
class ZombieDeadISystem : public engine::ecs::System
{
public:
    void Update(engine::ecs::World& world) override;
};
