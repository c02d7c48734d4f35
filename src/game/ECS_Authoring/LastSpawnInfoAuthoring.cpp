/*
 * Bakes the endless sector's group like any other spawn group, then adds a buffer with its later
 * areas.
 */
#include "game/ECS_Authoring/LastSpawnInfoAuthoring.h"

using namespace engine;

void LastSpawnGroupBaker::Bake(const LastSpawnInfoAuthoring& authoring) const
{
    // Built from this baker, so the common components are added on its behalf.
    SpawnGroupBaker{{*this}}.Bake(authoring);

    if (authoring.LastMoveData.empty())
        Fail("the last spawn group needs an area in LastMoveData");
    ecs::Buffer<LastSectorPathDataBuffer> areas;
    for (const Handle<SceneObject>& cube : authoring.LastMoveData)
        areas.push_back({SpawnGroupBaker::AreaUnder(Follow(cube, "LastMoveData"))});
    AddComponent(std::move(areas));
}
