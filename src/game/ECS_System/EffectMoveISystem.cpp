/*
 * Moves every shot by one step, or ends it. A bullet past its range goes back to its pool without
 * a trace. A shot marked IsStop explodes instead of moving: it leaves a wounding shape and a
 * visible effect, and then returns to its pool.
 */
#include "game/ECS_System/EffectMoveISystem.h"

#include "game/ECS_ComponentData/EffectComponentData.h"
#include "game/ECS_System/PooledEffects.h"
#include "game/scene/ResourceManager.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace engine::ecs;

namespace
{

/// No arc is flown faster than this, so a shell aimed very near comes down short of its mark.
constexpr float ShortestArcSeconds = 0.1f;
/// A bullet's hit looks smaller than it is.
constexpr float GunEffectScale = 0.7f;

/// A step of no length has no direction to give.
std::optional<Quat> ShellRotation(Vec3 step)
{
    const std::optional<Quat> heading = LookRotation(step);
    if (!heading)
        return std::nullopt;
    // The product applies from right to left: first a tilt whose radians are the y of the unit
    // step, then the model's turn, then the heading. Normalizing is sound here because a step
    // without length has already left.
    return *heading * EffectMoveSystem::ShellModelTurn * glm::angleAxis(glm::normalize(step).y, WorldRight);
}

} // namespace

const Quat EffectMoveSystem::ShellModelTurn = FromEuler({0, 90, 0});

Vec3 EffectMoveSystem::GetArcBulletPos(const EffectMoving& moving)
{
    // An arc of 10 units lasts 0.5 seconds and rises 1 unit, so at 0.25 seconds the shell is 1
    // unit above the midpoint. The lower bound also prevents a division by zero when start and end
    // coincide.
    const float progress = moving.CurrArcFlyingTime / std::max(ShortestArcSeconds, moving.GetArcDuration());
    // The last step may overshoot the duration; the clamp then holds the shell at its destination.
    const float t = std::max(0.0f, std::min(1.0f, progress));
    return glm::mix(moving.ArcPosStart, moving.ArcPosDest, t) + WorldUp * moving.GetArcHeight() * std::sin(Pi * t);
}

void EffectMoveSystem::Work(World& world)
{
    world.Each<EffectMoving, LocalTransform>([&](EffectMoving& moving, LocalTransform& transform) {
        if (moving.BulletType == EffectType::BulletGun)
            MoveStraight(world, moving, transform);
        else
            MoveArc(world, moving, transform);
    });
}

void EffectMoveSystem::Fly(EffectMoving& moving, LocalTransform& transform, float seconds)
{
    if (!moving.IsArcBullet())
    {
        const float step = moving.Speed * seconds;
        transform.Position += moving.NormalDirection * step;
        moving.AccumFlyDistance += step;
    }
    else if (moving.CurrArcFlyingTime >= moving.GetArcDuration())
    {
        // With an arc of 0.5 seconds and steps of 0.2, the shell moves in three steps, is marked
        // here in the fourth and explodes in the fifth.
        moving.IsStop = true;
    }
    else
    {
        moving.CurrArcFlyingTime += seconds;
        const Vec3 position = GetArcBulletPos(moving);
        // The heading comes from the old position to the new one, so it must be worked out before
        // the position is overwritten.
        transform.Rotation = ShellRotation(position - transform.Position).value_or(transform.Rotation);
        transform.Position = position;
    }
}

void EffectMoveSystem::MoveStraight(World& world, EffectMoving& moving, LocalTransform& transform) const
{
    // The range is tested first, so a bullet beyond it never explodes, even if IsStop is set.
    if (moving.AccumFlyDistance > moving.FlyingDistance)
        ReturnEffect(world, moving.BulletType, moving.CurrentEntity);
    else if (moving.IsStop)
        Explode(world, moving, transform.Position);
    else
        Fly(moving, transform, world.DeltaTime());
}

void EffectMoveSystem::MoveArc(World& world, EffectMoving& moving, LocalTransform& transform) const
{
    if (moving.IsStop)
        Explode(world, moving, transform.Position);
    else
        Fly(moving, transform, world.DeltaTime());
}

void EffectMoveSystem::Explode(World& world, const EffectMoving& moving, Vec3 position) const
{
    const GameManagerDataComponent& tuning = GameDataComponent;
    const bool isShell = moving.IsArcBullet();
    const EffectType type = isShell ? EffectType::ExplosionLauncher_Shape : EffectType::ExplosionGun_Shape;
    const Entity shape = TakeEffect(world, type, isShell ? tuning.ExplosionLauncher_Shape : tuning.ExplosionGun_Shape);
    world.Commands().Put<ExplosionShapeTag>(shape);
    // The whole component is written, so a pooled entity starts again with no steps and no
    // collisions counted.
    world.Commands().Put(shape, ExplosionShape{.ExplosionType = type,
                                               .CurrentEntity = shape,
                                               .LifeTime = tuning.ExplosionTriggerLifeTime,
                                               .Atk = moving.Atk});
    world.Commands().Put(shape, LocalTransform{position, moving.ExplosionRange});

    ResourceManager::Instance()->PlayExplosionEffect(
        isShell ? EffectType::ExplosionLauncher_Effect : EffectType::ExplosionGun_Effect, position, Quat(),
        moving.ExplosionRange * (isShell ? 1 : GunEffectScale));
    // The shot goes back last, since its fields are read up to here.
    ReturnEffect(world, moving.BulletType, moving.CurrentEntity);
}
