#pragma once

#include "engine/ecs/World.h"

/// Ages the explosion shapes by the fixed steps that they have wounded in, and returns the spent ones to their pools.
/// It runs in the fixed step after the trigger system, so that a shape wounds in as many steps at any frame rate.
class EffectLifeTimeSystem : public engine::ecs::System
{
public:
    void Update(engine::ecs::World& world) override;
};
