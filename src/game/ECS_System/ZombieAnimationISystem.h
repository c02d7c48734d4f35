#pragma once

#include "engine/ecs/World.h"

/// Sets the animator parameters that make the living walk and the dead fall.
class ZombieAnimationISystem : public engine::ecs::System
{
public:
    void Update(engine::ecs::World& world) override;
};
