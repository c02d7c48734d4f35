#pragma once

#include "engine/core/Math.h"
#include "game/ECS_System/TunedSystem.h"

#include <optional>

struct UnitActionComponent;

/// Fires the soldiers' guns and launchers at their targets. It runs once a frame, after the soldiers have turned, but
/// times the shots in the fixed steps that the frame has run, so that a gun fires as often at any frame rate. Its
/// first job is to hand the shots that the battle scene holds ready to the effect pools.
class GunFireSpawnerISystem : public TunedSystem
{
private:
    /// One pull of the trigger.
    struct Shot
    {
        engine::Vec3 AimPoint;
        WeaponDetailType Weapon;
        float Atk;
        float ExplosionRange;
        float FireDistance;
    };

    void Work(engine::ecs::World& world) override;
    void RegisterPools(engine::ecs::World& world);
    /// One fixed step of the soldier's clocks, and the shot if one falls due in it.
    void UpdateSoldier(engine::ecs::World& world, UnitActionComponent& unit, PlayerEquipedWeaponData& weapon) const;
    /// Where the target is, or for a moment after its death where it fell.
    std::optional<engine::Vec3> TrackTarget(engine::ecs::World& world, UnitActionComponent& unit) const;
    void PullTrigger(engine::ecs::World& world, UnitActionComponent& unit, PlayerEquipedWeaponData& weapon,
                     engine::Vec3 aimPoint) const;
    /// Launches one bullet or shell, `angle` degrees to the side of the aim.
    void OnCreateBullet(engine::ecs::World& world, const UnitActionComponent& unit, const Shot& shot,
                        float angle) const;

    bool IsLoadPool = false;
};
