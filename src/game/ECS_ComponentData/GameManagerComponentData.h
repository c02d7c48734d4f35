#pragma once

#include "engine/core/Reflection.h"
#include "engine/ecs/Entity.h"
#include "game/Data/GameEnums.h"

#include <bit>
#include <cstdint>

// The singletons of the game-manager entity, where the battle's systems and the scene's managers meet.

/// The battle's tuning values and shot templates. Times are in seconds, speeds in units a second.
struct GameManagerDataComponent
{
    engine::ecs::Entity BulletGun;
    engine::ecs::Entity BulletLauncher;
    engine::ecs::Entity ExplosionGun_Shape;
    engine::ecs::Entity ExplosionLauncher_Shape;
    float BulletGunMoveSpeed = 0;
    float BulletLauncherMoveSpeed = 0;
    float BulletFlameMoveSpeed = 0;
    /// How long a soldier takes to turn to a new target.
    float UnitTurnTime = 0;
    /// How long a radar takes to grow to the weapon's range.
    float RadarSearchSpeed = 0;
    /// How long it then stays there before it starts over.
    float RadarCycleTime = 0;
    float ExplosionTriggerLifeTime = 0;
    /// How often a zombie looks where the squad is.
    float ZombieTargetCycleTime = 0;
    float ZombieFindPlayerDistance = 0;
    float ZombieWayPointWaitTime = 0;
    /// How long a flame outlasts its target.
    float FlameThrowerExtraTime = 0;
    /// How long a hit makes the squad safe. Negative until the screens have copied it from the tables.
    float PlayerTakeDamageCoolTime = -1;
    /// How long a soldier without a target waits before facing the way the squad walks.
    float PlayerLookatSafeTime = 0;
    /// How long a soldier keeps firing at a corpse.
    float FireRateSafeTime = 0;

    BOOST_DESCRIBE_CLASS(GameManagerDataComponent, (),
                         (BulletGun, BulletLauncher, ExplosionGun_Shape, ExplosionLauncher_Shape, BulletGunMoveSpeed,
                          BulletLauncherMoveSpeed, BulletFlameMoveSpeed, UnitTurnTime, RadarSearchSpeed, RadarCycleTime,
                          ExplosionTriggerLifeTime, ZombieTargetCycleTime, ZombieFindPlayerDistance,
                          ZombieWayPointWaitTime, FlameThrowerExtraTime, PlayerTakeDamageCoolTime, PlayerLookatSafeTime,
                          FireRateSafeTime),
                         (), ())
};

/// Where the run stands.
struct GameFlowData
{
    int PlayingSectorLevel = 0;
    /// Spawned and not yet counted as killed, the boss included.
    int ZombieCount = 0;
    bool IsBossCreate = false;
    /// The sector's boss waits until the squad has come through the gate.
    bool IsEnterPlayerInSector = false;
    /// Seconds since the last spawn pass.
    float SpawnInitAccumTime = 0;

    BOOST_DESCRIBE_CLASS(GameFlowData, (),
                         (PlayingSectorLevel, ZombieCount, IsBossCreate, IsEnterPlayerInSector, SpawnInitAccumTime), (),
                         ())
};

/// The weapon that every soldier holds, and the ammunition that they share.
struct PlayerEquipedWeaponData
{
    WeaponDetailType WeaponDataType = WeaponDetailType::OneHandGun;
    float FireRate = 1;
    /// Pellets a shot.
    int FireCount = 1;
    /// Shots a burst.
    int BurstFireCount = 1;
    /// Seconds between bursts.
    float BurstFireRate = 0;
    /// The range, which is also the radar's full size.
    float FireDistance = 10;
    /// False for two muzzles that take turns.
    bool IsSingleFirePoint = true;
    /// Degrees between neighbouring pellets.
    float MultiFireAngle = 0;
    int BulletCount = 0;
    float ExplosionRange = 0.3f;
    /// Fuel, in milliseconds of one soldier's flame.
    float FlameThrowerRemainTime = 0;

    BOOST_DESCRIBE_CLASS(PlayerEquipedWeaponData, (),
                         (WeaponDataType, FireRate, FireCount, BurstFireCount, BurstFireRate, FireDistance,
                          IsSingleFirePoint, MultiFireAngle, BulletCount, ExplosionRange, FlameThrowerRemainTime),
                         (), ())
};

/// A 32-bit xorshift generator. Each draw uses the state as it stands, and then steps it.
struct XorShift
{
    std::uint32_t State = 270369;

    std::uint32_t Next()
    {
        const std::uint32_t word = State;
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return word;
    }

    int IndexBelow(std::size_t count) { return static_cast<int>((std::uint64_t{Next()} * count) >> 32); }
    /// In [0, 1): random bits under the exponent of 1.
    float Fraction() { return std::bit_cast<float>(std::bit_cast<std::uint32_t>(1.0f) | (Next() >> 9)) - 1; }
    /// In [-reach, reach).
    float Offset(float reach) { return (reach + reach) * Fraction() - reach; }

    BOOST_DESCRIBE_CLASS(XorShift, (), (State), (), ())
};

/// The spawner's own generator. It is never reseeded: each launch begins the same sequence, each run continues it.
struct RandomComponent
{
    XorShift random;

    BOOST_DESCRIBE_CLASS(RandomComponent, (), (random), (), ())
};

/// The playing sector's table row, as the game manager hands it to the battle.
struct SectorDataInfo
{
    int Index = 0;
    int Level = 0;
    float LimitTime = 0;
    /// A spawn pass fills the sector up to this many; the boss comes on top.
    int MaxZombieCount = 0;
    /// Seconds between passes while the horde is large.
    float SpawnCheckTime = 0;
    /// Free places that a pass needs.
    int SpawnInterval = 0;
    int WeaponDropCountCycle = 0;
    int BoxDropCountCycle = 0;
    int SectorRewardGold = 0;
    int KillRewardGold = 0;
    /// These two compound with every pass.
    float ZombieHpIncreaseRate = 0;
    float ZombieAtkIncreaseRate = 0;
    int Unit_Unlock_Gold = 0;
    int WeaponDropIndex = 0;
    int BoxDropIndex = 0;
};
