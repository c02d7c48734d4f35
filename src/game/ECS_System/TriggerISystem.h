#pragma once

#include "engine/ecs/World.h"

/// Turns what the physics step saw zombies touch into targets, wounds, stopped bullets and bites. Nowhere else does a
/// zombie lose health. A bite puts the whole squad into its cooldown at once.
class TriggerISystem : public engine::ecs::System
{
public:
    void Update(engine::ecs::World& world) override;
};
