#pragma once

#include "engine/ecs/Transform.h"
#include "game/ECS_System/TunedSystem.h"

struct EffectMoving;

/// Flies bullets straight and shells along their arcs, and leaves an explosion where one strikes or lands.
class EffectMoveSystem : public TunedSystem
{
public:
    /// Where a shell is at its present time of flight.
    static engine::Vec3 GetArcBulletPos(const EffectMoving& moving);

private:
    void Work(engine::ecs::World& world) override;
    void MoveStraight(engine::ecs::World& world, EffectMoving& moving, engine::ecs::LocalTransform& transform) const;
    void MoveArc(engine::ecs::World& world, EffectMoving& moving, engine::ecs::LocalTransform& transform) const;
    void Explode(engine::ecs::World& world, const EffectMoving& moving, engine::Vec3 position) const;
};
