/*
 * Each update first boils the bites marked on the soldiers down to one blow for the whole squad,
 * then carries out a pending change of soldiers. The change passes each soldier's enabled state on
 * to his unit and radar entities and, while no game is being played, wipes his action state.
 */
#include "game/ECS_System/PlayerUnitControlSystem.h"

#include "game/ECS_ComponentData/PlayerComponentData.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"

#include <algorithm>

using namespace engine::ecs;

namespace
{

// Clocks, marks and target go back to their defaults; the index, the entity and the last direction
// survive.
void ResetForNextRun(UnitActionComponent& unit)
{
    unit = {.UnitIndex = unit.UnitIndex,
            .CurrentEntity = unit.CurrentEntity,
            .TargetEntity = {},
            .LastDirection = unit.LastDirection};
}

} // namespace

void PlayerUnitControlSystem::Update(World& world)
{
    // The hit may cost a soldier, and so ask for the change below.
    ApplyHardestHit(world);
    if (UnitChangeSwitch)
        ChangeUnits(world);
}

void PlayerUnitControlSystem::ApplyHardestHit(World& world)
{
    float damage = 0;
    world.Each<const UnitActionComponent>([&](const UnitActionComponent& unit) {
        // Bites of 5 and 8 in one frame cost the squad 8, not 13.
        if (unit.IsTakeHit)
            damage = std::max(damage, unit.TakeDamage);
    });
    if (damage <= 0)
        return;

    // The cooldown that the bite began is the trigger system's.
    world.Each<UnitActionComponent>([](UnitActionComponent& unit) {
        // Without this the same bite would be dealt again at the next update.
        unit.TakeDamage = 0;
        unit.IsTakeHit = false;
    });
    PlayerController::Instance()->PlayerTakeDamage(damage);
}

void PlayerUnitControlSystem::ChangeUnits(World& world)
{
    const bool isPlaying = GameManager::Instance()->IsPlayingGame;
    world.Each<UnitControlComponent>([&](UnitControlComponent& control) {
        const bool isEnabled = !UnitShutDown && PlayerController::Instance()->GetUnitEnable(control.UnitIndex);
        control.IsEnabled = isEnabled && isPlaying;
        if (!isPlaying)
            ResetForNextRun(world.Require<UnitActionComponent>(control.Unit));
        // The entities follow the soldier even while no game is on; only control.IsEnabled needs a
        // running game as well.
        world.Commands().SetEnabled(control.Unit, isEnabled);
        world.Commands().SetEnabled(control.Radar, isEnabled);
    });
    UnitChangeSwitch = false;
    UnitShutDown = false;
}
