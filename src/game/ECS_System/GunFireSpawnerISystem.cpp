/*
 * Advances each soldier's clocks once per fixed step of the frame and, when a shot falls due,
 * turns one pull of the trigger into one or more bullets. A step goes from the target's position
 * to the range check, then to the firing interval, and only then to the muzzle, the aim and the
 * bullet entity. The fire clock and the burst count live in the soldier's component, while the
 * bullet count belongs to the weapon singleton that the soldiers share. The pools are filled first
 * from the effects that the scene holds.
 */
#include "game/ECS_System/GunFireSpawnerISystem.h"

#include "engine/ecs/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ECS_ComponentData/EffectComponentData.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"
#include "game/ECS_System/EffectMoveISystem.h"
#include "game/ECS_System/PooledEffects.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"
#include "game/scene/PlayerUnitController.h"
#include "game/scene/SoundManager.h"
#include "game/scene/UIManager.h"

using namespace engine;
using namespace engine::ecs;

namespace
{

// A shot is aimed a little to either side of the target, and somewhere between its belt and its head.
constexpr float AimSway = 0.4f;
constexpr float LowestAim = 1;
constexpr float HighestAim = 2;

// The bullet's model lies along its y axis.
const Quat BulletModelTurn = FromEuler({90, 0, 0});

template <class Data, class Tag>
void Equip(CommandBuffer& commands, Entity effect)
{
    commands.Put<Data>(effect);
    commands.Put<Tag>(effect);
}

// Gives an effect the data and the tag of its kind before it is pooled. A type that is neither a
// bullet nor part of an explosion counts as a muzzle effect.
void EquipForPool(CommandBuffer& commands, Entity effect, EffectType type)
{
    using enum EffectType;
    if (type == BulletGun || type == BulletLauncher)
        Equip<EffectMoving, BulletTag>(commands, effect);
    else if (type == ExplosionGun_Shape || type == ExplosionLauncher_Shape)
        Equip<ExplosionShape, ExplosionShapeTag>(commands, effect);
    else if (type == ExplosionGun_Effect || type == ExplosionLauncher_Effect)
        Equip<ExplosionEffect, ExplosionEffectTag>(commands, effect);
    else
        Equip<MuzzleLifeTime, MuzzleTag>(commands, effect);
}

/// Whether the soldier's wait is over. If so, it begins the next one.
bool TakeTurnToFire(UnitActionComponent& unit, const PlayerEquipedWeaponData& weapon)
{
    float interval = PlayerController::Instance()->GetCalculatedFireRate();
    // A weapon with two fire points shoots from them in turn, so the interval is halved: a fire
    // rate of 0.4 gives a shot every 0.2, and each muzzle still fires every 0.4. A single fire
    // point undoes the change of side that PullTrigger makes after each shot.
    if (weapon.IsSingleFirePoint)
        unit.IsLeftShot = false;
    else
        interval /= 2;

    // A full burst swaps the interval for the burst pause. With a BurstFireCount of 3, the fourth
    // shot waits for BurstFireRate and sets the count to 0, which PullTrigger then raises to 1. A
    // BurstFireCount of 1 or less means no bursts.
    const bool isBurstOver = weapon.BurstFireCount > 1 && unit.FireCount >= weapon.BurstFireCount;
    if (unit.FireRateAccumTime < (isBurstOver ? weapon.BurstFireRate : interval))
        return false;
    // The clock starts from zero and drops the surplus, so a long wait without a target earns one
    // shot and not a salvo.
    unit.FireRateAccumTime = 0;
    if (isBurstOver)
        unit.FireCount = 0;
    return true;
}

Vec3 AimDirection(Vec3 muzzle, Vec3 aimPoint, float angle)
{
    GameManager& game = *GameManager::Instance();
    // Drawn anew for each pellet, so the pellets of one pull do not form an exact fan. The sway
    // runs along the world's x axis, whichever way the soldier faces.
    const float sway = game.RandomValue(-AimSway, AimSway);
    const float height = game.RandomValue(LowestAim, HighestAim);
    const Vec3 direction = NormalizedOrZero(aimPoint + Vec3(sway, height, 0) - muzzle);
    return angle == 0 ? direction : game.GetPlusDirectionY(direction, angle);
}

/// A shot with no level direction keeps the rotation that its entity had.
Quat LaunchRotation(World& world, Entity shot, const EffectMoving& flight)
{
    if (const std::optional<Quat> heading = LookRotation(flight.NormalDirection))
        return *heading * (flight.IsArcBullet() ? EffectMoveSystem::ShellModelTurn : BulletModelTurn);
    const auto* transform = world.Find<LocalTransform>(shot);
    return transform ? transform->Rotation : Quat();
}

} // namespace

void GunFireSpawnerISystem::Work(World& world)
{
    auto* weapon = world.Singleton<PlayerEquipedWeaponData>();
    if (!weapon)
        return;
    if (!IsLoadPool)
        RegisterPools(world);

    // The clocks count the fixed steps of the frame, so that a soldier fires as often at any frame rate. The shots
    // that fall due leave here, once the soldiers have turned for the frame, from the muzzles where they are seen.
    for (int step = 0; step < world.StepsThisFrame(); ++step)
    {
        // Asked for each soldier: the one who spends the last bullet changes the weapon of all.
        world.Each<UnitActionComponent>([&](UnitActionComponent& unit) {
            if (!IsFlameWeapon(weapon->WeaponDataType))
                UpdateSoldier(world, unit, *weapon);
        });
    }
}

void GunFireSpawnerISystem::RegisterPools(World& world)
{
    world.Each<const EffectPoolingTargetComponent>([&](const EffectPoolingTargetComponent& effect) {
        EquipForPool(world.Commands(), effect.CurrentEntity, effect.CurrentType);
        ReturnEffect(world, effect.CurrentType, effect.CurrentEntity);
        // Set only once an effect has been found: while the scene holds none, the next frame looks
        // again.
        IsLoadPool = true;
    });
}

void GunFireSpawnerISystem::UpdateSoldier(World& world, UnitActionComponent& unit,
                                          PlayerEquipedWeaponData& weapon) const
{
    // The clock runs without a target too, so a soldier who has waited long enough can fire in the
    // very step that finds him one.
    unit.FireRateAccumTime += World::FixedStep;
    const std::optional<Vec3> aimPoint = TrackTarget(world, unit);
    if (!aimPoint)
        return;
    const PlayerUnitController& soldier = *PlayerController::Instance()->PlayerUnits.at(unit.UnitIndex);
    // The range is tested first because TakeTurnToFire resets the clock when it agrees, and a
    // target out of range must not use up the turn. The range is squared for the comparison: 10
    // becomes 100.
    if (soldier.GetDistnace(*aimPoint) < weapon.FireDistance * weapon.FireDistance && TakeTurnToFire(unit, weapon))
        PullTrigger(world, unit, weapon, *aimPoint);
}

std::optional<Vec3> GunFireSpawnerISystem::TrackTarget(World& world, UnitActionComponent& unit) const
{
    const auto* zombie = world.Find<ZombieComponent>(unit.TargetEntity);
    const auto* corpse = world.Find<ZombieDeadComponent>(unit.TargetEntity);
    if (!zombie && !corpse)
        return std::nullopt;
    // A living target holds this clock at zero and a corpse lets it run, so with a safe time of
    // 0.5 the place of the fall is a target until the steps add up to 0.5. FireRateSafeTime has to
    // be above 0, since 0 >= 0 would turn away living targets too.
    unit.SafeFireAccumTime = zombie ? 0 : unit.SafeFireAccumTime + World::FixedStep;
    if (unit.SafeFireAccumTime >= GameDataComponent.FireRateSafeTime)
        return std::nullopt;
    return zombie ? zombie->CurrentPosition : corpse->CurrentPosition;
}

void GunFireSpawnerISystem::PullTrigger(World& world, UnitActionComponent& unit, PlayerEquipedWeaponData& weapon,
                                        Vec3 aimPoint) const
{
    const Shot shot{aimPoint, weapon.WeaponDataType, PlayerController::Instance()->GetCalculatedATK(),
                    weapon.ExplosionRange, weapon.FireDistance};
    // A fire count of 0 still launches one pellet. The fan is centred on the aim: 3 pellets at 10
    // degrees have their middle at 1 and leave at -10, 0 and 10, while 4 have it at 1.5 and leave
    // at -15, -5, 5 and 15.
    const int pellets = std::max(weapon.FireCount, 1);
    const float middle = static_cast<float>(pellets - 1) / 2;
    for (int pellet = 0; pellet < pellets; ++pellet)
        OnCreateBullet(world, unit, shot, weapon.MultiFireAngle * (static_cast<float>(pellet) - middle));

    // One pull costs one bullet, however many pellets it launched. The side changes after the
    // loop, so that a whole fan leaves from one muzzle.
    --weapon.BulletCount;
    ++unit.FireCount;
    unit.IsLeftShot = !unit.IsLeftShot;
    UIManager::Instance()->OnBulletCountChange(weapon.BulletCount, false);
    SoundManager::Instance()->OnWeaponFire(weapon.WeaponDataType);
}

void GunFireSpawnerISystem::OnCreateBullet(World& world, const UnitActionComponent& unit, const Shot& shot,
                                           float angle) const
{
    PlayerUnitController& soldier = *PlayerController::Instance()->PlayerUnits.at(unit.UnitIndex);
    const Vec3 muzzle =
        (unit.IsLeftShot ? soldier.SelectedLeftMuzzle : soldier.SelectedRightMuzzle)->Object().Position();
    const Vec3 direction = AimDirection(muzzle, shot.AimPoint, angle);
    soldier.PlayMuzzle(unit.IsLeftShot);

    const GameManagerDataComponent& tuning = GameDataComponent;
    const bool isShell = shot.Weapon == WeaponDetailType::Launcher || shot.Weapon == WeaponDetailType::SpeedLauncher;
    const EffectType type = isShell ? EffectType::BulletLauncher : EffectType::BulletGun;
    const Entity bullet = TakeEffect(world, type, isShell ? tuning.BulletLauncher : tuning.BulletGun);
    // Fields not named here take their defaults, so nothing of a pooled bullet's last flight, such
    // as its stop mark, is carried over. The heading is flattened, while the arc keeps the full
    // muzzle position and the aim point without its sway.
    EffectMoving flight{.FireWeaponType = shot.Weapon,
                        .BulletType = type,
                        .CurrentEntity = bullet,
                        .NormalDirection = Flattened(direction),
                        .Speed = isShell ? tuning.BulletLauncherMoveSpeed : tuning.BulletGunMoveSpeed,
                        .Atk = shot.Atk,
                        .ExplosionRange = shot.ExplosionRange,
                        .FlyingDistance = shot.FireDistance,
                        .ArcPosStart = muzzle,
                        .ArcPosDest = shot.AimPoint};
    // The frame that fires a shot flies its first step, so that it is never seen in the muzzle.
    LocalTransform transform{muzzle, 1, LaunchRotation(world, bullet, flight)};
    EffectMoveSystem::Fly(flight, transform, World::FixedStep);
    // The tag is put here as well, because a fresh copy of the prefab has not been through
    // EquipForPool.
    world.Commands().Put<BulletTag>(bullet);
    world.Commands().Put(bullet, flight);
    world.Commands().Put(bullet, transform);
}
