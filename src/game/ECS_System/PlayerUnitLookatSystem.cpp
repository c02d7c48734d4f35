/*
 * Each frame a soldier with a living target is turned to it, and one without waits out a safe time
 * before the squad controller takes over his facing. A new target starts a smooth turn as a tween;
 * once that has ended, the soldier is set straight at the target each frame and the range is
 * checked.
 */
#include "game/ECS_System/PlayerUnitLookatSystem.h"

#include "engine/tween/Tweens.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"
#include "game/scene/PlayerController.h"
#include "game/scene/PlayerUnitController.h"
#include "game/scene/TableManager.h"

#include <bit>

using namespace engine;
using namespace engine::ecs;

void PlayerUnitLookatSystem::Work(World& world)
{
    world.Each<UnitActionComponent>([&](UnitActionComponent& unit) { UpdateUnitFacing(world, unit); });
}

void PlayerUnitLookatSystem::UpdateUnitFacing(World& world, UnitActionComponent& unit) const
{
    if (const auto* target = world.Find<ZombieComponent>(unit.TargetEntity))
    {
        FaceTarget(unit, target->CurrentPosition);
        unit.LookatSafeAccumTime = 0;
    }
    else if (unit.LookatSafeAccumTime > GameDataComponent.PlayerLookatSafeTime)
    {
        PlayerController::Instance()->UnitLookatControl(unit.UnitIndex);
    }
    else
    {
        unit.LookatSafeAccumTime += world.DeltaTime();
    }
}

void PlayerUnitLookatSystem::FaceTarget(UnitActionComponent& unit, Vec3 target) const
{
    const PlayerController& squad = *PlayerController::Instance();
    const PlayerUnitController& soldier = *squad.PlayerUnits.at(unit.UnitIndex);
    // The entity's bits serve as the id, so that each soldier's turn can be asked after on its
    // own.
    const TweenId turn = std::bit_cast<std::uint64_t>(unit.CurrentEntity);
    Tweens& tweens = Tweens::Get();

    if (std::exchange(unit.IsChangeTarget, false))
    {
        // The old turn has to go first, or two tweens would pull at the same object.
        tweens.Kill(soldier.Object());
        tweens.LookAt(soldier.Object(), target, GameDataComponent.UnitTurnTime).SetId(turn);
    }
    else if (!tweens.IsRunning(turn))
    {
        soldier.Object().LookAt(target);
        // Reached only when no turn is running, so a target is not dropped in the middle of one.
        const float range = squad.CurrentWeaponData->FIRE_DISTANCE;
        if (soldier.GetDistnace(target) > range * range)
            unit.TargetEntity = {};
    }
}
