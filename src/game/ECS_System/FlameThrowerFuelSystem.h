#pragma once

#include "game/ECS_System/TunedSystem.h"

struct UnitActionComponent;
struct UnitControlComponent;

/// Runs the flames a fixed step at a time, after the trigger system has let them burn: it spends their fuel, counts
/// the grace that a flame burns on for once its soldier has lost his target, puts a flame out in the step that empties
/// the tank or ends the grace, and lights one in the step that finds its soldier a target, so that a tank, a grace and
/// a fight deal the same damage at any frame rate. FlameThrowerISystem holds the flames at the muzzles, once a frame.
class FlameThrowerFuelSystem : public TunedSystem
{
private:
    void Work(engine::ecs::World& world) override;
    static void SpendFuel(engine::ecs::World& world, PlayerEquipedWeaponData& weapon);
    void RunGrace(engine::ecs::World& world, const PlayerEquipedWeaponData& weapon) const;
    /// Decides who burns, and lights their flames, which the next physics step finds where their muzzles are.
    void Light(engine::ecs::World& world, const PlayerEquipedWeaponData& weapon) const;
    void UpdateBurning(engine::ecs::World& world, UnitActionComponent& unit,
                       const PlayerEquipedWeaponData& weapon) const;
    /// Out of the trigger system's reach at once; FlameThrowerISystem parks it and stops its effect.
    static void PutOut(engine::ecs::World& world, UnitControlComponent& control);
};
