#pragma once

#include "engine/ecs/Baker.h"
#include "game/Data/GameEnums.h"
#include "game/ECS_ComponentData/SpawnGroupComponentData.h"

#include <vector>

struct BossPrefabData
{
    engine::Handle<engine::SceneObject> BossPrefab;
    ZombieType StatType = ZombieType::DEFAULT;
    float ZombieHP = 0;
    float ZombieATK = 0;
    float ZombieSpeed = 0;
    /// Spawn passes that go before the one that brings the boss.
    int ApearOrder = 0;

    BOOST_DESCRIBE_CLASS(BossPrefabData, (), (BossPrefab, StatType, ZombieHP, ZombieATK, ZombieSpeed, ApearOrder), (),
                         ())
};

struct ZombiePrefabData
{
    engine::Handle<engine::SceneObject> ZombiePrefab;
    ZombieType StatType = ZombieType::DEFAULT;
    /// Its share of the group. The shares must sum to exactly 1 as floats, which sixteenths always do.
    float CreateRate = 0;
    float ZombieHP = 0;
    float ZombieATK = 0;
    float ZombieSpeed = 0;

    BOOST_DESCRIBE_CLASS(ZombiePrefabData, (), (ZombiePrefab, StatType, CreateRate, ZombieHP, ZombieATK, ZombieSpeed),
                         (), ())
};

/// Two unit cubes, scaled and never rotated. Zombies appear on the footprint of the first; the second is only checked.
struct ZombieMovePointData
{
    engine::Handle<engine::SceneObject> CreatePoint;
    engine::Handle<engine::SceneObject> WayPoint;

    BOOST_DESCRIBE_CLASS(ZombieMovePointData, (), (CreatePoint, WayPoint), (), ())
};

/// What a spawn group is made of, whichever sector it serves.
struct SpawnGroupFields
{
    int SpawnGroupLevel = 0;
    BossPrefabData BossData;
    std::vector<ZombiePrefabData> ZombieData;
    /// The boss appears in the middle of the first.
    std::vector<ZombieMovePointData> MovePointData;

    BOOST_DESCRIBE_CLASS(SpawnGroupFields, (), (SpawnGroupLevel, BossData, ZombieData, MovePointData), (), ())
};

/// What one sector sends, and from where.
class SpawnGroupAuthoring final : public engine::Component, public SpawnGroupFields
{
    BOOST_DESCRIBE_CLASS(SpawnGroupAuthoring, (SpawnGroupFields), (), (), ())
};

/// Doubtful shares and cubes are logged and baked as they are. A group that could not spawn at all fails the bake.
struct SpawnGroupBaker : engine::ecs::Baker<SpawnGroupAuthoring>
{
    void Bake(const SpawnGroupFields& authoring) const;

    static PathDataBuffer AreaUnder(const engine::SceneObject& cube);

private:
    void BakeKinds(const SpawnGroupFields& authoring) const;
    void BakeAreas(const SpawnGroupFields& authoring) const;
};
