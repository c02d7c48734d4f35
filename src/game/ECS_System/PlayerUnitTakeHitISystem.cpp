#include "game/ECS_System/PlayerUnitTakeHitISystem.h"

#include "game/ECS_ComponentData/PlayerComponentData.h"

using namespace engine::ecs;

namespace
{

struct PlayerUnitHitableCheckJob
{
    float DeltaTime;
    float PlayerTakeHitCycleTime;

    void operator()(UnitActionComponent& unit) const
    {
        if (unit.IsTakeHitable)
            return;
        unit.TakeHitAccumTime += DeltaTime;
        if (unit.TakeHitAccumTime < PlayerTakeHitCycleTime)
            return;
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
