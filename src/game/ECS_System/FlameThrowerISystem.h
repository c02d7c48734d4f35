#pragma once

#include "game/ECS_System/TunedSystem.h"

struct UnitActionComponent;

/// Lets each soldier with a flame weapon burn while its target lives, and for a grace time after: it holds the
/// soldier's flame volume at the muzzle. The damage is the trigger system's, and the fuel FlameThrowerFuelSystem's.
class FlameThrowerISystem : public TunedSystem
{
private:
    void Work(engine::ecs::World& world) override;
    void UpdateBurning(engine::ecs::World& world, UnitActionComponent& unit,
                       const PlayerEquipedWeaponData& weapon) const;
};
