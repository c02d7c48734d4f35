#pragma once

#include "game/ECS_System/TunedSystem.h"

struct UnitControlComponent;

/// Holds each soldier's flame volume at his muzzle while he burns, and parks it when he stops: once a frame, after the
/// soldiers have turned. Whether a soldier burns, and the lighting of his flame, are FlameThrowerFuelSystem's, a fixed
/// step at a time. The damage is the trigger system's.
class FlameThrowerISystem : public TunedSystem
{
public:
    /// Lights the soldier's flame if it is out, and holds it at his muzzle as he is turned now, this long.
    static void Hold(engine::ecs::World& world, UnitControlComponent& control, float range);

private:
    void Work(engine::ecs::World& world) override;
};
