/*
 * Holds the values that the scene sets for the battle, and declares the baker that carries them
 * over to the game-manager entity. Reflection gives access to the fields by name.
 */
#pragma once

#include "engine/ecs/Baker.h"

/// The battle's shot templates and tuning values. GameManagerDataComponent tells what each one does.
class GameManagerAuthoring final : public engine::Component
{
public:
    // The baker replaces these four handles with the entities of the objects that they point at.
    engine::Handle<engine::SceneObject> BulletGun;
    engine::Handle<engine::SceneObject> BulletLauncher;
    engine::Handle<engine::SceneObject> ExplosionGun_Shape;
    engine::Handle<engine::SceneObject> ExplosionLauncher_Shape;
    // The numbers are baked as they stand, so one that is never set arrives in the battle as 0.
    float BulletGunMoveSpeed = 0;
    float BulletLauncherMoveSpeed = 0;
    float BulletFlameMoveSpeed = 0;
    float UnitTurnTime = 0;
    float RadarSearchSpeed = 0;
    float RadarCycleTime = 0;
    float ZombieTargetCycleTime = 0;
    float ZombieFindPlayerDistance = 0;
    float ZombieWayPointWaitTime = 0;
    float ExplosionTriggerLifeTime = 0;
    float FlameThrowerExtraTime = 0;
    float PlayerLookatSafeTime = 0;
    float FireRateSafeTime = 0;

    // A field missing from this list is invisible to reflection. A new one goes here and into
    // GameManagerBaker::Bake, or its value won't reach the battle.
    BOOST_DESCRIBE_CLASS(GameManagerAuthoring, (),
                         (BulletGun, BulletLauncher, ExplosionGun_Shape, ExplosionLauncher_Shape, BulletGunMoveSpeed,
                          BulletLauncherMoveSpeed, BulletFlameMoveSpeed, UnitTurnTime, RadarSearchSpeed, RadarCycleTime,
                          ZombieTargetCycleTime, ZombieFindPlayerDistance, ZombieWayPointWaitTime,
                          ExplosionTriggerLifeTime, FlameThrowerExtraTime, PlayerLookatSafeTime, FireRateSafeTime),
                         (), ())
};

/// Makes the game-manager entity with its singletons.
struct GameManagerBaker : engine::ecs::Baker<GameManagerAuthoring>
{
    void Bake(const GameManagerAuthoring& authoring) const;
};
