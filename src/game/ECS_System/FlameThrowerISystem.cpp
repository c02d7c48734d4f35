#include "game/ECS_System/FlameThrowerISystem.h"

#include "engine/ecs/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ECS_ComponentData/EffectComponentData.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"
#include "game/scene/PlayerController.h"
#include "game/scene/PlayerUnitController.h"

using namespace engine;
using namespace engine::ecs;

namespace
{

/// The flame volume is 2 long at scale 1.
constexpr float VolumeScalePerRange = 0.5f;
const Vec3 ParkingPlace{0, -1000, 0};

void HoldFlame(CommandBuffer& commands, UnitControlComponent& control, PlayerUnitController& soldier, float range)
{
    if (!std::exchange(control.IsFlameThrowerEnabled, true))
    {
        const PlayerController& squad = *PlayerController::Instance();
        commands.SetEnabled(control.FlameTrigger, true);
        commands.Put(control.FlameTrigger,
                     FlameThrowerComponent{squad.GetCalculatedATK(), squad.GetCalculatedFireRate()});
    }
    const SceneObject& muzzle = soldier.SelectedRightMuzzle->Object();
    commands.Put(control.FlameTrigger,
                 LocalTransform{muzzle.Position(), range * VolumeScalePerRange, muzzle.Rotation()});
    soldier.SetSizeFlameThrower(range);
    soldier.FlameThrowerControl(true);
}

void ParkFlame(CommandBuffer& commands, UnitControlComponent& control, PlayerUnitController& soldier)
{
    commands.Put(control.FlameTrigger, LocalTransform{ParkingPlace});
    commands.SetEnabled(control.FlameTrigger, false);
    soldier.FlameThrowerControl(false);
    control.IsFlameThrowerEnabled = false;
}

} // namespace

void FlameThrowerISystem::Work(World& world)
{
    const auto* weapon = world.Singleton<PlayerEquipedWeaponData>();
    if (!weapon)
        return;
    world.Each<UnitActionComponent>([&](UnitActionComponent& unit) { UpdateBurning(world, unit, *weapon); });

    world.Each<UnitControlComponent>([&](UnitControlComponent& control) {
        const auto& unit = world.Require<UnitActionComponent>(control.Unit);
        PlayerUnitController& soldier = *PlayerController::Instance()->PlayerUnits.at(unit.UnitIndex);
        if (unit.IsFlameThrowerActive && control.IsEnabled)
            HoldFlame(world.Commands(), control, soldier, weapon->FireDistance);
        else
            ParkFlame(world.Commands(), control, soldier);
    });
}

void FlameThrowerISystem::UpdateBurning(World& world, UnitActionComponent& unit,
                                        const PlayerEquipedWeaponData& weapon) const
{
    unit.IsFlameThrowerActive = false;
    if (!IsFlameWeapon(weapon.WeaponDataType) || weapon.FlameThrowerRemainTime <= 0)
        return;

    const auto* target = world.Find<ZombieComponent>(unit.TargetEntity);
    const bool hasTarget = target && target->IsAlive();
    // The grace runs in FlameThrowerFuelSystem, a fixed step at a time.
    if (hasTarget)
        unit.FireRateAccumTime = 0;
    unit.IsFlameThrowerActive = hasTarget || unit.FireRateAccumTime <= GameDataComponent.FlameThrowerExtraTime;
}
