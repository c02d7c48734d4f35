#include "game/ECS_System/FlameThrowerFuelSystem.h"

#include "game/ECS_ComponentData/PlayerComponentData.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"
#include "game/scene/UIManager.h"

using namespace engine::ecs;

namespace
{

/// The fuel is counted in milliseconds of one soldier's flame.
constexpr float FuelPerSecond = 1000;

} // namespace

void FlameThrowerFuelSystem::Work(World& world)
{
    auto* weapon = world.Singleton<PlayerEquipedWeaponData>();
    if (!weapon)
        return;
    SpendFuel(world, *weapon);
    RunGrace(world, *weapon);
}

void FlameThrowerFuelSystem::SpendFuel(World& world, PlayerEquipedWeaponData& weapon)
{
    world.Each<UnitControlComponent>([&](UnitControlComponent& control) {
        // A gun picked up while the flame has yet to be parked keeps its own stock.
        if (!control.IsFlameThrowerEnabled || !IsFlameWeapon(weapon.WeaponDataType))
            return;
        weapon.FlameThrowerRemainTime -= world.DeltaTime() * FuelPerSecond;
        if (weapon.FlameThrowerRemainTime <= 0)
            PutOut(world, control);
        // The last drop hands the squad its default weapon.
        UIManager::Instance()->OnFlameThrowerBulletChange(weapon.FlameThrowerRemainTime);
    });
}

void FlameThrowerFuelSystem::RunGrace(World& world, const PlayerEquipedWeaponData& weapon) const
{
    // Where FlameThrowerISystem lets no soldier burn, the clocks stand too.
    if (!IsFlameWeapon(weapon.WeaponDataType) || weapon.FlameThrowerRemainTime <= 0)
        return;
    // FlameThrowerISystem sets a clock back to 0 in each frame that finds the soldier's target alive.
    world.Each<UnitActionComponent>([&](UnitActionComponent& unit) { unit.FireRateAccumTime += world.DeltaTime(); });
    world.Each<UnitControlComponent>([&](UnitControlComponent& control) {
        const auto& unit = world.Require<UnitActionComponent>(control.Unit);
        const auto* target = world.Find<ZombieComponent>(unit.TargetEntity);
        const bool hasTarget = target && target->IsAlive();
        if (control.IsFlameThrowerEnabled && !hasTarget &&
            unit.FireRateAccumTime > GameDataComponent.FlameThrowerExtraTime)
            PutOut(world, control);
    });
}

void FlameThrowerFuelSystem::PutOut(World& world, UnitControlComponent& control)
{
    world.Commands().SetEnabled(control.FlameTrigger, false);
    control.IsFlameThrowerEnabled = false;
    world.Require<UnitActionComponent>(control.Unit).IsFlameThrowerActive = false;
}
