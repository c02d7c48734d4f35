/*
 * Turns a zombie without health into a corpse, and destroys the corpse once its clock has reached
 * the wait time. Both jobs only record commands for the next frame, so the entities keep their
 * components until then.
 */
#include "game/ECS_System/ZombieDeadISystem.h"

#include "engine/navigation/Agent.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"

using namespace engine;
using namespace engine::ecs;

namespace
{

struct ZombieRemoveComponentJob
{
    CommandBuffer& ECB;

    void operator()(const ZombieComponent& zombie) const
    {
        if (zombie.IsAlive())
            return;
        RemoveAgent(ECB, zombie.ThisEntity);
        // Sector and position are copied over because they would otherwise be lost with the
        // ZombieComponent removed below.
        ECB.Put(zombie.ThisEntity, ZombieDeadComponent{.ThisEntity = zombie.ThisEntity,
                                                       .SpawnedSectorNumber = zombie.SpawnedSectorNumber,
                                                       .CurrentPosition = zombie.CurrentPosition});
        ECB.Remove<ZombieComponent>(zombie.ThisEntity);
    }
};

struct ZombieDeadJob
{
    CommandBuffer& ECB;

    void operator()(const ZombieDeadComponent& corpse) const
    {
        if (corpse.DeadAccumTime >= corpse.DeadWaitTime)
            ECB.Destroy(corpse.ThisEntity);
    }
};

} // namespace

void ZombieDeadISystem::Update(World& world)
{
    world.ParallelEach<const ZombieComponent>(ZombieRemoveComponentJob{world.NextFrameCommands()});
    world.ParallelEach<const ZombieDeadComponent>(ZombieDeadJob{world.NextFrameCommands()});
}
