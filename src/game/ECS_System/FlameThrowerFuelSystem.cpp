/*
 * Burns the squad's shared fuel and decides, soldier by soldier, whether a flame is lit. Each
 * update spends fuel, puts out flames whose grace has run out, and then lights new ones.
 * IsFlameThrowerActive says that a soldier should burn, IsFlameThrowerEnabled that the flame is
 * already lit, and FireRateAccumTime serves as the grace clock.
 */
#include "game/ECS_System/FlameThrowerFuelSystem.h"

#include "game/ECS_ComponentData/PlayerComponentData.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"
#include "game/ECS_System/FlameThrowerISystem.h"
#include "game/scene/UIManager.h"

using namespace engine::ecs;

namespace
{

/// The fuel is counted in milliseconds of one soldier's flame.
constexpr float FuelPerSecond = 1000;

/// Where no soldier may burn, the clocks stand too.
bool CanBurn(const PlayerEquipedWeaponData& weapon)
{
    return IsFlameWeapon(weapon.WeaponDataType) && weapon.FlameThrowerRemainTime > 0;
}

bool HasLiveTarget(World& world, const UnitActionComponent& unit)
{
    const auto* target = world.Find<ZombieComponent>(unit.TargetEntity);
    // A target without a ZombieComponent counts as dead, just like one with no health left.
    return target && target->IsAlive();
}

} // namespace

void FlameThrowerFuelSystem::Work(World& world)
{
    auto* weapon = world.Singleton<PlayerEquipedWeaponData>();
    if (!weapon)
        return;
    // Spending comes first, so that fuel used up in this step already stops the two passes below.
    SpendFuel(world, *weapon);
    RunGrace(world, *weapon);
    Light(world, *weapon);
}

void FlameThrowerFuelSystem::SpendFuel(World& world, PlayerEquipedWeaponData& weapon)
{
    world.Each<UnitControlComponent>([&](UnitControlComponent& control) {
        // A gun picked up while the flame has yet to be parked keeps its own stock.
        if (!control.IsFlameThrowerEnabled || !IsFlameWeapon(weapon.WeaponDataType))
            return;
        // Each burning soldier draws on the same stock: two of them over 0.02 seconds spend 2 x 20
        // = 40. The weapon is tested again for each soldier because the call below can change it
        // during the loop.
        weapon.FlameThrowerRemainTime -= world.DeltaTime() * FuelPerSecond;
        if (weapon.FlameThrowerRemainTime <= 0)
            PutOut(world, control);
        // The last drop hands the squad its default weapon.
        UIManager::Instance()->OnFlameThrowerBulletChange(weapon.FlameThrowerRemainTime);
    });
}

void FlameThrowerFuelSystem::RunGrace(World& world, const PlayerEquipedWeaponData& weapon) const
{
    if (!CanBurn(weapon))
        return;
    // Light sets a clock back to 0 in each step that finds the soldier's target alive.
    world.Each<UnitActionComponent>([&](UnitActionComponent& unit) { unit.FireRateAccumTime += world.DeltaTime(); });
    world.Each<UnitControlComponent>([&](UnitControlComponent& control) {
        const auto& unit = world.Require<UnitActionComponent>(control.Unit);
        // This is the exact opposite of the test in UpdateBurning, so Light does not relight in
        // the same step what is put out here. With a grace of 0.5 seconds, a clock at 0.5 still
        // burns.
        if (control.IsFlameThrowerEnabled && !HasLiveTarget(world, unit) &&
            unit.FireRateAccumTime > GameDataComponent.FlameThrowerExtraTime)
            PutOut(world, control);
    });
}

void FlameThrowerFuelSystem::Light(World& world, const PlayerEquipedWeaponData& weapon) const
{
    // All the active flags must be fresh before the second loop reads them.
    world.Each<UnitActionComponent>([&](UnitActionComponent& unit) { UpdateBurning(world, unit, weapon); });
    world.Each<UnitControlComponent>([&](UnitControlComponent& control) {
        const auto& unit = world.Require<UnitActionComponent>(control.Unit);
        // A flame that is already lit is not passed to Hold again.
        if (unit.IsFlameThrowerActive && control.IsEnabled && !control.IsFlameThrowerEnabled)
            FlameThrowerISystem::Hold(world, control, weapon.FireDistance);
    });
}

void FlameThrowerFuelSystem::UpdateBurning(World& world, UnitActionComponent& unit,
                                           const PlayerEquipedWeaponData& weapon) const
{
    // Clearing the flag first leaves it false for a gun or an empty tank.
    unit.IsFlameThrowerActive = false;
    if (!CanBurn(weapon))
        return;
    const bool hasTarget = HasLiveTarget(world, unit);
    if (hasTarget)
        unit.FireRateAccumTime = 0;
    unit.IsFlameThrowerActive = hasTarget || unit.FireRateAccumTime <= GameDataComponent.FlameThrowerExtraTime;
}

void FlameThrowerFuelSystem::PutOut(World& world, UnitControlComponent& control)
{
    // The trigger entity and both flags change together, so that neither flag claims a flame whose
    // volume is switched off.
    world.Commands().SetEnabled(control.FlameTrigger, false);
    control.IsFlameThrowerEnabled = false;
    world.Require<UnitActionComponent>(control.Unit).IsFlameThrowerActive = false;
}
