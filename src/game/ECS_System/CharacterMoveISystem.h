#pragma once

#include "game/ECS_System/TunedSystem.h"

/// Tells each zombie's crowd agent where the squad is and when to wait its turn, and carries the player-group entity
/// along with the squad.
class CharacterMoveISystem : public TunedSystem
{
private:
    bool IsReady(engine::ecs::World& world) const override;
    void Work(engine::ecs::World& world) override;
};
