#include "game/ECS_System/PlayerUnitTakeHitISystem.h"

#include "game/ECS_ComponentData/PlayerComponentData.h"

using namespace engine::ecs;

namespace
{

struct PlayerUnitHitableCheckJob
{
    float DeltaTime;
    float PlayerTakeHitCycleTime;

    /// The step of the bite is the first of the wait, and the soldier can be bitten from the step after the one in
    /// which the wait has reached the cooldown.
    void operator()(UnitActionComponent& unit) const
    {
        if (unit.IsTakeHitable)
            return;
        if (unit.TakeHitAccumTime < PlayerTakeHitCycleTime)
        {
            unit.TakeHitAccumTime += DeltaTime;
            return;
        }
        unit.TakeHitAccumTime = 0;
        unit.IsTakeHitable = true;
    }
};

} // namespace

bool PlayerUnitTakeHitISystem::IsReady(World&) const
{
    return GameDataComponent.PlayerTakeDamageCoolTime > 0;
}

void PlayerUnitTakeHitISystem::Work(World& world)
{
    world.ParallelEach<UnitActionComponent>(
        PlayerUnitHitableCheckJob{world.DeltaTime(), GameDataComponent.PlayerTakeDamageCoolTime});
}
