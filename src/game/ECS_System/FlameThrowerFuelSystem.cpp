#include "game/ECS_System/FlameThrowerFuelSystem.h"

#include "game/ECS_ComponentData/GameManagerComponentData.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"
#include "game/scene/UIManager.h"

using namespace engine::ecs;

namespace
{

/// The fuel is counted in milliseconds of one soldier's flame.
constexpr float FuelPerSecond = 1000;

} // namespace

void FlameThrowerFuelSystem::Update(World& world)
{
    auto* weapon = world.Singleton<PlayerEquipedWeaponData>();
    if (!weapon)
        return;
    world.Each<UnitControlComponent>([&](UnitControlComponent& control) {
        // A gun picked up while the flame has yet to be parked keeps its own stock.
        if (!control.IsFlameThrowerEnabled || !IsFlameWeapon(weapon->WeaponDataType))
            return;
        weapon->FlameThrowerRemainTime -= world.DeltaTime() * FuelPerSecond;
        if (weapon->FlameThrowerRemainTime <= 0)
        {
            world.Commands().SetEnabled(control.FlameTrigger, false);
            control.IsFlameThrowerEnabled = false;
            world.Require<UnitActionComponent>(control.Unit).IsFlameThrowerActive = false;
        }
        // The last drop hands the squad its default weapon.
        UIManager::Instance()->OnFlameThrowerBulletChange(weapon->FlameThrowerRemainTime);
    });
}
