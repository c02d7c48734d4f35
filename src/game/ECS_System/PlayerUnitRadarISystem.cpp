/*
 * Moves each radar's clock on in parallel and derives its scale from that clock and the found
 * flag.
 */
#include "game/ECS_System/PlayerUnitRadarISystem.h"

#include "engine/ecs/Transform.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"

#include <cmath>

using namespace engine::ecs;

namespace
{

struct PlayerUnitRadarJob
{
    float DeltaTime;
    float RadarSize;
    float RadarSearchSpeed;
    float RadarCycleTime;

    void operator()(UnitRadarComponent& radar, LocalTransform& transform) const
    {
        radar.AccumTime += DeltaTime;
        // Both values are durations. With a RadarSearchSpeed of 0.5 and a RadarCycleTime of 1, the
        // radar grows until 0.5, keeps its full size and starts over at 1.5. At 0.25 the growth is
        // 0.5, which for a range of 9 gives a scale of 5.
        if (radar.AccumTime >= RadarSearchSpeed + RadarCycleTime)
        {
            radar.IsFineTarget = false;
            radar.AccumTime = 0;
        }
        const float growth = radar.AccumTime < RadarSearchSpeed ? radar.AccumTime / RadarSearchSpeed : 1;
        transform.Position = {};
        transform.Scale = radar.IsFineTarget ? 0 : std::lerp(1.0f, RadarSize, growth);
    }
};

} // namespace

void PlayerUnitRadarISystem::Work(World& world)
{
    if (const auto* weapon = world.Singleton<PlayerEquipedWeaponData>())
        world.ParallelEach<UnitRadarComponent, LocalTransform>(
            PlayerUnitRadarJob{world.DeltaTime(), weapon->FireDistance, GameDataComponent.RadarSearchSpeed,
                               GameDataComponent.RadarCycleTime});
}
