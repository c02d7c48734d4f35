#pragma once

#include "game/ECS_System/TunedSystem.h"

struct UnitActionComponent;

/// Lets each soldier with a flame weapon burn while its target lives, and for a grace time after: once a frame, it
/// lights the soldier's flame volume and holds it at the muzzle, or parks it. The damage is the trigger system's; the
/// fuel and the grace, which run in fixed steps, are FlameThrowerFuelSystem's.
class FlameThrowerISystem : public TunedSystem
{
private:
    void Work(engine::ecs::World& world) override;
    void UpdateBurning(engine::ecs::World& world, UnitActionComponent& unit,
                       const PlayerEquipedWeaponData& weapon) const;
};
