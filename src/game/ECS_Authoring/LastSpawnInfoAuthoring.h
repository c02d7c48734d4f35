#pragma once

#include "game/ECS_Authoring/SpawnGroupAuthoring.h"

#include <vector>

/// The spawn group of the endless sector.
class LastSpawnInfoAuthoring final : public engine::Component, public SpawnGroupFields
{
public:
    /// Cubes over the areas that take over once the sector's first boss is dead.
    std::vector<engine::Handle<engine::SceneObject>> LastMoveData;

    BOOST_DESCRIBE_CLASS(LastSpawnInfoAuthoring, (SpawnGroupFields), (LastMoveData), (), ())
};

struct LastSpawnGroupBaker : engine::ecs::Baker<LastSpawnInfoAuthoring>
{
    void Bake(const LastSpawnInfoAuthoring& authoring) const;
};
