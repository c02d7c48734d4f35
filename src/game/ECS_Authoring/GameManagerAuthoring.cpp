/*
 * Bakes the game manager's authored values into one data component, and puts the battle's other
 * singletons on the same entity.
 */
#include "game/ECS_Authoring/GameManagerAuthoring.h"

#include "game/ECS_ComponentData/GameManagerComponentData.h"

void GameManagerBaker::Bake(const GameManagerAuthoring& authoring) const
{
    // The fields must stay in the order in which GameManagerDataComponent declares them, as
    // designated initializers require. That order differs from the authoring class, where
    // ExplosionTriggerLifeTime comes after the zombie times. A field left out here would compile
    // and silently keep its default.
    AddComponent(GameManagerDataComponent{
        .BulletGun = EntityOf(authoring.BulletGun, "BulletGun"),
        .BulletLauncher = EntityOf(authoring.BulletLauncher, "BulletLauncher"),
        .ExplosionGun_Shape = EntityOf(authoring.ExplosionGun_Shape, "ExplosionGun_Shape"),
        .ExplosionLauncher_Shape = EntityOf(authoring.ExplosionLauncher_Shape, "ExplosionLauncher_Shape"),
        .BulletGunMoveSpeed = authoring.BulletGunMoveSpeed,
        .BulletLauncherMoveSpeed = authoring.BulletLauncherMoveSpeed,
        .BulletFlameMoveSpeed = authoring.BulletFlameMoveSpeed,
        .UnitTurnTime = authoring.UnitTurnTime,
        .RadarSearchSpeed = authoring.RadarSearchSpeed,
        .RadarCycleTime = authoring.RadarCycleTime,
        .ExplosionTriggerLifeTime = authoring.ExplosionTriggerLifeTime,
        .ZombieTargetCycleTime = authoring.ZombieTargetCycleTime,
        .ZombieFindPlayerDistance = authoring.ZombieFindPlayerDistance,
        .ZombieWayPointWaitTime = authoring.ZombieWayPointWaitTime,
        .FlameThrowerExtraTime = authoring.FlameThrowerExtraTime,
        .PlayerLookatSafeTime = authoring.PlayerLookatSafeTime,
        .FireRateSafeTime = authoring.FireRateSafeTime,
    });
    // These three take nothing from the authoring component. Adding them here means that they
    // exist as soon as the baked scene does.
    AddComponent<GameFlowData>();
    AddComponent<PlayerEquipedWeaponData>();
    AddComponent<RandomComponent>();
}
