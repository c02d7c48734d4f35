#pragma once

#include "engine/ecs/World.h"

/// Spends the fuel of the flames in each fixed step in which they burn, and puts them out in the step that empties the
/// tank, so that a tank deals the same damage at any frame rate. It runs after the trigger system has let them burn.
class FlameThrowerFuelSystem : public engine::ecs::System
{
public:
    void Update(engine::ecs::World& world) override;
};
