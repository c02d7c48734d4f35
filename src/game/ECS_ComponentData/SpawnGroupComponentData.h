#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/ecs/Entity.h"
#include "game/Data/GameEnums.h"

// A spawn group is what one sector sends. The types named ...Buffer are the elements of an engine::ecs::Buffer.

struct SpawnGroupTag
{
    BOOST_DESCRIBE_CLASS(SpawnGroupTag, (), (), (), ())
};

struct SpawnGroupComponent
{
    int SpawnGroupLevel = 0;
    engine::ecs::Entity ThisGroupEntity;

    BOOST_DESCRIBE_CLASS(SpawnGroupComponent, (), (SpawnGroupLevel, ThisGroupEntity), (), ())
};

/// The group's boss. In the last sector its health and attack come from the final-zombie table instead.
struct BossEntityComponent
{
    engine::ecs::Entity EntityPrefab;
    ZombieType StatType = ZombieType::DEFAULT;
    float BossHP = 0;
    float BossATK = 0;
    float BossSpeed = 0;
    /// Spawn passes that go before the one that brings the boss.
    int ApearOrder = 0;

    BOOST_DESCRIBE_CLASS(BossEntityComponent, (), (EntityPrefab, StatType, BossHP, BossATK, BossSpeed, ApearOrder), (),
                         ())
};

/// One kind of zombie in the group. In the last sector its stats come from the final-zombie table instead.
struct ZombieEntityBuffer
{
    engine::ecs::Entity EntityPrefab;
    ZombieType StatType = ZombieType::DEFAULT;
    /// Its share of the group; the shares sum to 1.
    float CreateRate = 0;
    float ZombieHP = 0;
    float ZombieATK = 0;
    float ZombieSpeed = 0;

    BOOST_DESCRIBE_CLASS(ZombieEntityBuffer, (), (EntityPrefab, StatType, CreateRate, ZombieHP, ZombieATK, ZombieSpeed),
                         (), ())
};

/// A rectangle of ground where the group's zombies appear.
struct PathDataBuffer
{
    engine::Vec3 CreatePosition{};
    /// Half its size.
    engine::Vec3 CreateRandomRange{};

    BOOST_DESCRIBE_CLASS(PathDataBuffer, (), (CreatePosition, CreateRandomRange), (), ())
};

/// Where they appear in the last sector once its first boss is dead.
struct LastSectorPathDataBuffer : PathDataBuffer
{
    BOOST_DESCRIBE_CLASS(LastSectorPathDataBuffer, (PathDataBuffer), (), (), ())
};
