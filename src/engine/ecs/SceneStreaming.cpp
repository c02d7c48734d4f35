/*
 * A request is an entity that carries PendingScene until Update has read its file, and LoadedScene
 * from then on. One Update works through all the requests it can find.
 */
#include "engine/ecs/SceneStreaming.h"

#include "engine/storage/SealedFile.h"

namespace engine::ecs
{
namespace
{

/// On a request's entity until the scene is in.
struct PendingScene
{
    std::string Path;
};

struct LoadedScene
{
};

} // namespace

Entity RequestScene(Registry& registry, std::string path)
{
    const Entity request = registry.Create();
    registry.Put(request, PendingScene{std::move(path)});
    return request;
}

bool IsSceneLoaded(Registry& registry, Entity request)
{
    return registry.Has<LoadedScene>(request);
}

void SceneStreamingSystem::Update(World& world)
{
    while (const Entity request = world.First<PendingScene>())
    {
        // A copy, because the component that holds the path is removed next.
        const std::string path = world.Require<PendingScene>(request).Path;
        // Removed before reading, so that a scene that fails is not tried again by the next
        // Update; its request never counts as loaded.
        world.Remove<PendingScene>(request);
        const std::string bytes = ReadSealedAsset(path);
        try
        {
            format_.Read(bytes, world);
        }
        catch (const DataError& error)
        {
            throw DataError(path + ": " + error.what());
        }
        world.Put<LoadedScene>(request);
    }
}

} // namespace engine::ecs
