/*
 * Each frame, reads the burning flag of each soldier and either holds his flame volume at the
 * right muzzle or parks it, moving the volume through the command buffer. Nothing happens until
 * the weapon singleton exists, since its range sets the length of the flame. IsFlameThrowerEnabled
 * remembers whether the volume is already lit, so attack and fire rate are taken once per
 * lighting, while place, size and effect are renewed on each call.
 */
#include "game/ECS_System/FlameThrowerISystem.h"

#include "engine/ecs/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ECS_ComponentData/EffectComponentData.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"
#include "game/scene/PlayerController.h"
#include "game/scene/PlayerUnitController.h"

using namespace engine;
using namespace engine::ecs;

namespace
{

/// The flame volume is 2 long at scale 1.
constexpr float VolumeScalePerRange = 0.5f;
const Vec3 ParkingPlace{0, -1000, 0};

PlayerUnitController& SoldierOf(const UnitActionComponent& unit)
{
    return *PlayerController::Instance()->PlayerUnits.at(unit.UnitIndex);
}

// Runs again each frame for a soldier who is not burning, so it has to leave the same state
// however often it is called.
void ParkFlame(CommandBuffer& commands, UnitControlComponent& control, PlayerUnitController& soldier)
{
    commands.Put(control.FlameTrigger, LocalTransform{ParkingPlace});
    commands.SetEnabled(control.FlameTrigger, false);
    soldier.FlameThrowerControl(false);
    control.IsFlameThrowerEnabled = false;
}

} // namespace

void FlameThrowerISystem::Hold(World& world, UnitControlComponent& control, float range)
{
    PlayerUnitController& soldier = SoldierOf(world.Require<UnitActionComponent>(control.Unit));
    CommandBuffer& commands = world.Commands();
    if (!std::exchange(control.IsFlameThrowerEnabled, true))
    {
        const PlayerController& squad = *PlayerController::Instance();
        commands.SetEnabled(control.FlameTrigger, true);
        commands.Put(control.FlameTrigger,
                     FlameThrowerComponent{squad.GetCalculatedATK(), squad.GetCalculatedFireRate()});
    }
    const SceneObject& muzzle = soldier.SelectedRightMuzzle->Object();
    // The scale is half the range: a range of 8 gives 8 * 0.5 = 4, and a volume 2 long at scale 1
    // then reaches 8.
    commands.Put(control.FlameTrigger,
                 LocalTransform{muzzle.Position(), range * VolumeScalePerRange, muzzle.Rotation()});
    soldier.SetSizeFlameThrower(range);
    soldier.FlameThrowerControl(true);
}

void FlameThrowerISystem::Work(World& world)
{
    const auto* weapon = world.Singleton<PlayerEquipedWeaponData>();
    if (!weapon)
        return;
    world.Each<UnitControlComponent>([&](UnitControlComponent& control) {
        const auto& unit = world.Require<UnitActionComponent>(control.Unit);
        // A soldier taken out of play loses his flame even if his burning flag is still set.
        if (unit.IsFlameThrowerActive && control.IsEnabled)
            Hold(world, control, weapon->FireDistance);
        else
            ParkFlame(world.Commands(), control, SoldierOf(unit));
    });
}
