/*
 * Bakes a spawn group into a tag, its level, its boss and two buffers, one with the kinds of
 * zombie and one with the areas. An empty list of either fails the bake, while odd shares or cubes
 * only log an error. Bake takes the plain SpawnGroupFields, so that LastSpawnGroupBaker can reuse
 * it for its own component.
 */
#include "game/ECS_Authoring/SpawnGroupAuthoring.h"

#include "engine/core/Log.h"

using namespace engine;

namespace
{

bool IsRotated(const SceneObject& cube)
{
    // Compared with a squared length, which saves the root. An angle of 0.001 about one axis gives
    // 1e-6, well above this, and counts as rotated.
    constexpr float SquaredTolerance = 9.9999994e-11f;
    return LengthSquared(cube.EulerAngles()) >= SquaredTolerance;
}

bool HasSize(const SceneObject& cube)
{
    // Each axis has to be above 0, the height included: a scale of (2, 0, 3) fails, and so does a
    // negative one.
    return glm::all(glm::greaterThan(cube.LocalScale(), Vec3(0)));
}

void CheckCubes(int level, const SceneObject& createPoint, const SceneObject& wayPoint)
{
    // Rotation matters because AreaUnder reads only position and scale: a turned cube would be
    // baked as if it stood straight.
    if (IsRotated(createPoint))
        Log::Error("{0} Group에 Create Point 큐브가 회전되어있습니다.", level);
    if (IsRotated(wayPoint))
        Log::Error("{0} Group에 WayPoint 큐브가 회전되어있습니다.", level);
    if (!HasSize(createPoint) || !HasSize(wayPoint))
        Log::Error("{0} Group에 모든 큐브의 Scale은 0보다 커야합니다.", level);
}

} // namespace

void SpawnGroupBaker::Bake(const SpawnGroupFields& authoring) const
{
    AddComponent<SpawnGroupTag>();
    AddComponent(SpawnGroupComponent{authoring.SpawnGroupLevel, OwnEntity()});
    const BossPrefabData& boss = authoring.BossData;
    AddComponent(BossEntityComponent{EntityOf(boss.BossPrefab, "BossPrefab"), boss.StatType, boss.ZombieHP,
                                     boss.ZombieATK, boss.ZombieSpeed, boss.ApearOrder});
    BakeKinds(authoring);
    BakeAreas(authoring);
}

PathDataBuffer SpawnGroupBaker::AreaUnder(const SceneObject& cube)
{
    // The scale of a unit cube is its full size, so half of it is the reach from the centre to
    // each side: 8 by 6 on the ground gives 4 by 3.
    return {cube.Position(), Flattened(cube.LocalScale()) * 0.5f};
}

void SpawnGroupBaker::BakeKinds(const SpawnGroupFields& authoring) const
{
    if (authoring.ZombieData.empty())
        Fail("a spawn group needs a kind of zombie in ZombieData");

    ecs::Buffer<ZombieEntityBuffer> kinds;
    float rateSum = 0;
    for (const ZombiePrefabData& kind : authoring.ZombieData)
    {
        kinds.push_back({EntityOf(kind.ZombiePrefab, "ZombiePrefab"), kind.StatType, kind.CreateRate, kind.ZombieHP,
                         kind.ZombieATK, kind.ZombieSpeed});
        rateSum += kind.CreateRate;
    }
    // An exact comparison of floats. Shares of 0.5, 0.25 and 0.25 pass, but ten shares of 0.1 add
    // up to slightly more than 1 and are logged.
    if (rateSum != 1)
        Log::Error("{0} Group에 Rate합은 1이 되어야합니다.\n현재 합 {1} 입니다.", authoring.SpawnGroupLevel, rateSum);
    AddComponent(std::move(kinds));
}

void SpawnGroupBaker::BakeAreas(const SpawnGroupFields& authoring) const
{
    if (authoring.MovePointData.empty())
        Fail("a spawn group needs an area in MovePointData");

    ecs::Buffer<PathDataBuffer> areas;
    // The buffer keeps the authored order, which counts because the boss appears in the first
    // area.
    for (const ZombieMovePointData& points : authoring.MovePointData)
    {
        // Follow gives the scene object itself rather than its entity, since the checks and the
        // area need its transform.
        const SceneObject& createPoint = Follow(points.CreatePoint, "CreatePoint");
        CheckCubes(authoring.SpawnGroupLevel, createPoint, Follow(points.WayPoint, "WayPoint"));
        areas.push_back(AreaUnder(createPoint));
    }
    AddComponent(std::move(areas));
}
