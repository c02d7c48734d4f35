#pragma once

#include "engine/ecs/World.h"

/// Ages the explosion shapes and returns the spent ones to their pools. It must run before EffectMoveSystem, so that it
/// meets a new shape only in the frame after the one that placed it.
class EffectLifeTimeSystem : public engine::ecs::System
{
public:
    void Update(engine::ecs::World& world) override;
};
