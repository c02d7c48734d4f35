#pragma once

#include "engine/ecs/Transform.h"
#include "game/ECS_System/TunedSystem.h"

struct EffectMoving;

/// Flies bullets straight and shells along their arcs, and leaves an explosion where one strikes or lands. It runs in
/// the fixed step after the trigger system, so that a shot is where the physics looks for it at any frame rate.
class EffectMoveSystem : public TunedSystem
{
public:
    /// The shell's model lies along its x axis.
    static const engine::Quat ShellModelTurn;

    /// Where a shell is at its present time of flight.
    static engine::Vec3 GetArcBulletPos(const EffectMoving& moving);
    /// One step of a shot that has neither struck nor landed: a bullet moves on, a shell follows its arc, or finds
    /// that it has come down.
    static void Fly(EffectMoving& moving, engine::ecs::LocalTransform& transform, float seconds);

private:
    void Work(engine::ecs::World& world) override;
    void MoveStraight(engine::ecs::World& world, EffectMoving& moving, engine::ecs::LocalTransform& transform) const;
    void MoveArc(engine::ecs::World& world, EffectMoving& moving, engine::ecs::LocalTransform& transform) const;
    void Explode(engine::ecs::World& world, const EffectMoving& moving, engine::Vec3 position) const;
};
