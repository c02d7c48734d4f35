#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/Entity.h"

/// The values of the zombie animators' "State" parameter.
enum class ZombieState
{
    Create,
    Idle,
    Move,
    Run,
    Attack_1,
    Attack_2,
    Dead_1,
    Dead_2,
    Dead_3,
    Dead_4,
};

/// On every zombie and boss, dead or alive.
struct ZombieTag
{
};

struct BossTag
{
};

/// A zombie that has not yet become a corpse.
struct ZombieComponent
{
    engine::ecs::Entity ThisEntity;
    /// What its touch takes from the squad.
    float Atk = 0;
    float CurrentHP = 0;
    float MaxHP = 0;
    engine::Vec3 CurrentPosition{};
    /// Seconds since it last looked for the squad.
    float PathFindingAccumTime = 0;
    /// It has had its first destination.
    bool IsInit = false;
    /// The level of its spawn group.
    int SpawnedSectorNumber = 0;

    bool IsAlive() const { return CurrentHP > 0; }
};

/// What is settled when a zombie spawns. It stays on the corpse.
struct ZombieStatComponent
{
    bool IsBoss = false;
    /// The ZombieState in which it will die.
    int RandomDeadIndex = 0;
    float AnimationSpeed = 0;
    float Speed = 0;
    /// A full health bar.
    float HP = 0;
    engine::Vec3 HitPosition{0, 1, 0};
};

/// A corpse.
struct ZombieDeadComponent
{
    engine::ecs::Entity ThisEntity;
    /// Its age in seconds; negative until the kill is counted.
    float DeadAccumTime = -1;
    /// The age at which it is removed.
    float DeadWaitTime = 2;
    int SpawnedSectorNumber = 0;
    engine::Vec3 CurrentPosition{};
};
