#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/ecs/Entity.h"

/// Where the squad stood at the end of the last frame.
struct PlayerGroupComponent
{
    engine::Vec3 CurrPosition{};
    engine::Vec3 CurrPosition_Unit1{};
    engine::Vec3 CurrPosition_Unit2{};
    engine::Vec3 CurrPosition_Unit3{};
    engine::Vec3 CurrPosition_Unit4{};

    BOOST_DESCRIBE_CLASS(PlayerGroupComponent, (),
                         (CurrPosition, CurrPosition_Unit1, CurrPosition_Unit2, CurrPosition_Unit3, CurrPosition_Unit4),
                         (), ())
};

/// Links one soldier's entities. It sits on an entity that is never disabled, so it can switch them back on.
struct UnitControlComponent
{
    int UnitIndex = 0;
    /// The soldier is in the run.
    bool IsEnabled = false;
    engine::ecs::Entity Unit;
    engine::ecs::Entity Radar;
    engine::ecs::Entity FlameTrigger;
    bool IsFlameThrowerEnabled = false;

    BOOST_DESCRIBE_CLASS(UnitControlComponent, (),
                         (UnitIndex, IsEnabled, Unit, Radar, FlameTrigger, IsFlameThrowerEnabled), (), ())
};

/// A volume that swells round a soldier; the first zombie it touches, and so a near one, becomes the target.
struct UnitRadarComponent
{
    engine::ecs::Entity PlayerUnit;
    /// Seconds into the search cycle.
    float AccumTime = 0;
    /// This cycle has found its target.
    bool IsFineTarget = false;

    BOOST_DESCRIBE_CLASS(UnitRadarComponent, (), (PlayerUnit, AccumTime, IsFineTarget), (), ())
};

/// One soldier's part in the fight. The clocks count seconds.
struct UnitActionComponent
{
    /// Indexes the squad controller's soldiers.
    int UnitIndex = 0;
    engine::ecs::Entity CurrentEntity;
    engine::ecs::Entity TargetEntity;
    /// Shots of the current burst.
    int FireCount = 0;
    /// Since the last shot; with a flame weapon, since the last frame that saw a living target. Both run in fixed
    /// steps.
    float FireRateAccumTime = 0;
    /// Since the last hit.
    float TakeHitAccumTime = 0;
    /// The attack of a hit that the squad has yet to take.
    float TakeDamage = 0;
    /// Without a living target.
    float LookatSafeAccumTime = 0;
    /// Since the target died, in fixed steps.
    float SafeFireAccumTime = 0;
    /// The turn to a new target has yet to begin.
    bool IsChangeTarget = false;
    bool IsTakeHitable = true;
    bool IsTakeHit = false;
    /// The next shot leaves the left muzzle.
    bool IsLeftShot = false;
    bool IsFlameThrowerActive = false;
    engine::Vec3 LastDirection{};

    BOOST_DESCRIBE_CLASS(UnitActionComponent, (),
                         (UnitIndex, CurrentEntity, TargetEntity, FireCount, FireRateAccumTime, TakeHitAccumTime,
                          TakeDamage, LookatSafeAccumTime, SafeFireAccumTime, IsChangeTarget, IsTakeHitable, IsTakeHit,
                          IsLeftShot, IsFlameThrowerActive, LastDirection),
                         (), ())
};
