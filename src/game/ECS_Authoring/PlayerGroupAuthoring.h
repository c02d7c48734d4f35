#pragma once

#include "engine/ecs/Baker.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"

/// The entity that follows the squad, and carries the soldiers' entities along.
class PlayerGroupAuthoring final : public engine::Component
{
};

struct PlayerGroupBaker : engine::ecs::Baker<PlayerGroupAuthoring>
{
    void Bake(const PlayerGroupAuthoring&) const { AddComponent<PlayerGroupComponent>(); }
};
