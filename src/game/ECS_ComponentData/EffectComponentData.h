#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/ecs/Entity.h"
#include "game/Data/GameEnums.h"

/// A bullet or a shell in flight. It does no damage itself; the explosion shape that it leaves does.
struct EffectMoving
{
    WeaponDetailType FireWeaponType = WeaponDetailType::None;
    EffectType BulletType{};
    engine::ecs::Entity CurrentEntity{};
    /// The level part of the aim, so a little shorter than 1.
    engine::Vec3 NormalDirection{};
    float Speed = 0;
    /// It has struck or landed, and explodes in its next update.
    bool IsStop = false;
    float Atk = 0;
    float ExplosionRange = 0;
    /// It wounds what it passes and flies on.
    bool IsThroughMode = false;
    float AccumFlyDistance = 0;
    /// The range at which a bullet has missed.
    float FlyingDistance = 0;
    float CurrArcFlyingTime = 0;
    engine::Vec3 ArcPosStart{};
    engine::Vec3 ArcPosDest{};

    bool IsArcBullet() const { return BulletType == EffectType::BulletLauncher; }
    /// From end to end, the difference in height included.
    float GetArcHorizontalDistance() const { return glm::distance(ArcPosStart, ArcPosDest); }
    float GetArcDuration() const { return GetArcHorizontalDistance() * ArcSecondsPerUnit; }
    float GetArcHeight() const { return GetArcHorizontalDistance() * ArcHeightPerUnit; }

    static constexpr float ArcSecondsPerUnit = 0.05f;
    static constexpr float ArcHeightPerUnit = 0.1f;
};

struct BulletTag
{
};

/// A volume that takes its attack from every zombie inside it, in every fixed step of its short life.
struct ExplosionShape
{
    EffectType ExplosionType{};
    engine::ecs::Entity CurrentEntity;
    /// The fixed steps that it has wounded in.
    int AccumSteps = 0;
    /// Seconds, rounded up to whole fixed steps, and one step at the least.
    float LifeTime = 0;
    float Atk = 0;
    int CollisionCount = 0;
    int CollisionIndex1 = -1;
    int CollisionIndex2 = -1;
    int CollisionIndex3 = -1;
    int CollisionIndex4 = -1;
    int CollisionIndex5 = -1;
};

struct ExplosionShapeTag
{
};

/// A soldier's flame volume. It takes Atk from each zombie inside it every FireRate seconds, a little each step.
struct FlameThrowerComponent
{
    float Atk = 0;
    float FireRate = 1;

    BOOST_DESCRIBE_CLASS(FlameThrowerComponent, (), (Atk, FireRate), (), ())
};

struct FlameThrowerTag
{
    BOOST_DESCRIBE_CLASS(FlameThrowerTag, (), (), (), ())
};

/// Marks an entity that the battle scene holds ready for the effect pools.
struct EffectPoolingTargetComponent
{
    engine::ecs::Entity CurrentEntity;
    EffectType CurrentType{};

    BOOST_DESCRIBE_CLASS(EffectPoolingTargetComponent, (), (CurrentEntity, CurrentType), (), ())
};

/// Given to muzzle entities that are held ready. The flashes that are seen are particles.
struct MuzzleLifeTime
{
    EffectType MuzzleType{};
    engine::ecs::Entity CurrentEntity;
    float AccumTime = 0;
    float LifeTime = 0;
    int UnitIndex = 0;
    bool IsRightMuzzle = false;
};

struct MuzzleTag
{
};

/// Given to explosion-effect entities that are held ready. The explosions that are seen are particles.
struct ExplosionEffect
{
    EffectType ExplosionType{};
    engine::ecs::Entity CurrentEntity;
    float AccumTime = 0;
    float LifeTime = 0;
};

struct ExplosionEffectTag
{
};
