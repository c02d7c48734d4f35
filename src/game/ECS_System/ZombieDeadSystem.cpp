#include "game/ECS_System/ZombieDeadSystem.h"

#include "game/ECS_ComponentData/GameManagerComponentData.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"
#include "game/scene/GameManager.h"
#include "game/scene/UIManager.h"

#include <algorithm>

using namespace engine::ecs;

namespace
{

/// Rewrites `flow` by way of the game manager.
void ClearSector(const GameFlowData& flow)
{
    GameManager& game = *GameManager::Instance();
    if (flow.PlayingSectorLevel >= LastSectorLevel)
        ++game.BossKillCount;
    UIManager::Instance()->OnSectorClearEvent(flow.PlayingSectorLevel);
    game.SectorSetting(flow.PlayingSectorLevel + 1, false);
}

} // namespace

void ZombieDeadSystem::Update(World& world)
{
    auto* flow = world.Singleton<GameFlowData>();
    if (!flow || !GameManager::IsValid())
        return;

    KillCount = 0;
    world.Each<ZombieDeadComponent>([&](ZombieDeadComponent& corpse) {
        if (corpse.DeadAccumTime < 0)
        {
            corpse.DeadAccumTime = 0;
            CountKill(*flow, world.Has<BossTag>(corpse.ThisEntity));
        }
        corpse.DeadAccumTime += world.DeltaTime();
    });

    if (std::exchange(IsDeletedZombie, false))
        DeleteAll(world);

    if (KillCount > 0)
    {
        GameManager::Instance()->OnIncreaseKillCount(KillCount, false);
        UIManager::Instance()->RefreshInGameKillCount();
    }
}

void ZombieDeadSystem::CountKill(GameFlowData& flow, bool isBoss)
{
    ++KillCount;
    // A shot that lands after the run has ended still kills, but wins nothing.
    if (isBoss && GameManager::Instance()->IsPlayingGame)
        ClearSector(flow);
    // The lobby has already zeroed the count of the zombies that it is about to delete.
    flow.ZombieCount = std::max(flow.ZombieCount - 1, 0);
}

void ZombieDeadSystem::DeleteAll(World& world)
{
    world.Each<const ZombieTag>([&](Entity zombie, ZombieTag) { world.Commands().Destroy(zombie); });
}
