#pragma once

#include "engine/core/Math.h"
#include "game/ECS_System/TunedSystem.h"

struct UnitActionComponent;

/// Turns each soldier to its target, or in time to the way the squad walks, and drops targets that have got out of
/// range. Firing does not wait for the turn.
class PlayerUnitLookatSystem : public TunedSystem
{
private:
    void Work(engine::ecs::World& world) override;
    void UpdateUnitFacing(engine::ecs::World& world, UnitActionComponent& unit) const;
    void FaceTarget(UnitActionComponent& unit, engine::Vec3 target) const;
};
