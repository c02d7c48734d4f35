/*
 * Steers the zombies' crowd agents towards the squad in one parallel pass, and then moves the
 * player-group entity to the squad in a second. A zombie gets its destination once at the start
 * and reconsiders it each time its own clock passes the cycle time. When reconsidering, it stops
 * if it overlaps a zombie that has already stopped, so a queue grows backwards from the front.
 */
#include "game/ECS_System/CharacterMoveISystem.h"

#include "engine/ecs/Transform.h"
#include "engine/navigation/Agent.h"
#include "engine/navigation/AgentSpatial.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"

#include <algorithm>

using namespace engine;
using namespace engine::ecs;

namespace
{

constexpr float NeighbourSearchRadius = 10;
/// How deep a zombie must have run into one that stands before it stops too.
constexpr float QueueOverlap = 0.1f;

/// Looks among a zombie's neighbours for one that stands in its way.
struct FindTargetAction
{
    Lookup<const ZombieTag> ChZombieLookup;
    ecs::Entity Entity;
    AgentShape Shape;
    LocalTransform Transform;
    bool Stop = false;

    void operator()(const AgentSnapshot& other)
    {
        // A zombie must skip itself, or one that has stopped could go on holding itself in place.
        // ZombieTag stays on corpses, so this test alone does not rule them out.
        if (!other.IsStopped || other.Entity == Entity || !ChZombieLookup.Has(other.Entity))
            return;
        // Two zombies of radius 0.5 block at 0.5 + 0.5 - 0.1 = 0.9 or nearer. Once Stop is true, a
        // farther neighbour cannot undo it.
        Stop = Stop || glm::distance(other.Position, Transform.Position) <= Shape.Radius + other.Radius - QueueOverlap;
    }
};

struct EnemySetDestination
{
    /// A snapshot, so that no worker sees the stop flags that the others are writing.
    const AgentSpatial& Spatial;
    Lookup<const ZombieTag> ZombieLookup;
    bool IsEnyerPlayerInSector;
    int PlayerPlaySectorNumber;
    float DeltaTime;
    Vec3 PlayerPosition;
    float PlayerFindCycle;
    /// These two steer nothing: a zombie knows where the squad is from any distance, and waits at no way point.
    float FindDistance;
    float ZombieWayPointWaitTime;

    void operator()(ZombieComponent& zombie, const ZombieStatComponent& stat, const LocalTransform& transform,
                    const AgentShape& shape, AgentSteering& steering, AgentBody& body) const
    {
        if (!zombie.IsAlive())
        {
            body.IsStopped = true;
            return;
        }
        // The waiting boss leaves before IsInit is touched, so it gets its speed and first
        // destination only when the squad is in the sector.
        if (stat.IsBoss && zombie.SpawnedSectorNumber == PlayerPlaySectorNumber && !IsEnyerPlayerInSector)
            return;

        // The exchange returns the old flag while setting it, so this block runs once for each
        // zombie.
        if (!std::exchange(zombie.IsInit, true))
        {
            steering.Speed = stat.Speed;
            body.IsStopped = false;
            body.Destination = PlayerPosition;
        }
        zombie.PathFindingAccumTime += DeltaTime;
        // The clock restarts from 0 and drops the overshoot: with a cycle of 0.5 and frames of
        // 0.2, a zombie reconsiders every 0.6 seconds.
        if (zombie.PathFindingAccumTime > PlayerFindCycle)
        {
            Reconsider({ZombieLookup, zombie.ThisEntity, shape, transform}, body);
            zombie.PathFindingAccumTime = 0;
        }
        zombie.CurrentPosition = transform.Position;
    }

    void Reconsider(FindTargetAction action, AgentBody& body) const
    {
        const Vec3 position = action.Transform.Position;
        // No neighbour beyond this distance could pass the overlap test, so a wider query would
        // only cost time.
        const float touchingReach = action.Shape.Radius + Spatial.LargestRadius();
        Spatial.QuerySphere(position, std::min(touchingReach, NeighbourSearchRadius), action);
        // This reads the old stop flag, so it must come before the next line. A zombie that stops
        // now is sent to where it stands; one that stays stopped or walks on gets the squad's
        // position.
        body.Destination = action.Stop && !body.IsStopped ? position : PlayerPosition;
        body.IsStopped = action.Stop;
    }
};

struct PlayerGroupEntityMove
{
    Vec3 PlayerPosition;

    void operator()(const PlayerGroupComponent&, LocalTransform& transform) const
    {
        transform.Position = PlayerPosition;
    }
};

} // namespace

bool CharacterMoveISystem::IsReady(World& world) const
{
    return world.Singleton<PlayerGroupComponent>() != nullptr;
}

void CharacterMoveISystem::Work(World& world)
{
    const GameFlowData& flow = *world.Singleton<GameFlowData>();
    const Vec3 squad = world.Singleton<PlayerGroupComponent>()->CurrPosition;

    world.ParallelEach<ZombieComponent, const ZombieStatComponent, const LocalTransform, const AgentShape,
                       AgentSteering, AgentBody>(
        EnemySetDestination{.Spatial = *world.Singleton<AgentSpatial>(),
                            .ZombieLookup = world.LookupOf<const ZombieTag>(),
                            .IsEnyerPlayerInSector = flow.IsEnterPlayerInSector,
                            .PlayerPlaySectorNumber = flow.PlayingSectorLevel,
                            .DeltaTime = world.DeltaTime(),
                            .PlayerPosition = Flattened(squad),
                            .PlayerFindCycle = GameDataComponent.ZombieTargetCycleTime,
                            .FindDistance = GameDataComponent.ZombieFindPlayerDistance,
                            .ZombieWayPointWaitTime = GameDataComponent.ZombieWayPointWaitTime});
    // The group entity takes the squad's position unflattened, unlike the zombies' destination.
    world.ParallelEach<const PlayerGroupComponent, LocalTransform>(PlayerGroupEntityMove{squad});
}
