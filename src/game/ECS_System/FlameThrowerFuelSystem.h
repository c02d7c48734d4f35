#pragma once

#include "game/ECS_System/TunedSystem.h"

struct UnitControlComponent;

/// Runs the flames a fixed step at a time, after the trigger system has let them burn: it spends their fuel, counts
/// the grace that a flame burns on for once its soldier has lost his target, and puts a flame out in the step that
/// empties the tank or ends the grace, so that a tank and a grace deal the same damage at any frame rate.
/// FlameThrowerISystem lights the flames and holds them at the muzzles, once a frame.
class FlameThrowerFuelSystem : public TunedSystem
{
private:
    void Work(engine::ecs::World& world) override;
    static void SpendFuel(engine::ecs::World& world, PlayerEquipedWeaponData& weapon);
    void RunGrace(engine::ecs::World& world, const PlayerEquipedWeaponData& weapon) const;
    /// Out of the trigger system's reach at once; FlameThrowerISystem parks it and stops its effect.
    static void PutOut(engine::ecs::World& world, UnitControlComponent& control);
};
