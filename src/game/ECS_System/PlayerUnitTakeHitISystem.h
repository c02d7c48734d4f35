#pragma once

#include "game/ECS_System/TunedSystem.h"

/// Runs the cooldown after which a bitten squad can be bitten again.
class PlayerUnitTakeHitISystem : public TunedSystem
{
private:
    bool IsReady(engine::ecs::World& world) const override;
    void Work(engine::ecs::World& world) override;
};
