#pragma once

#include "engine/ecs/BakedScene.h"
#include "engine/ecs/World.h"

#include <string>

namespace engine::ecs
{

/// Asks for the entities of a baked scene among the assets, and returns the entity that stands for the request.
Entity RequestScene(Registry& registry, std::string path);
bool IsSceneLoaded(Registry& registry, Entity request);

/// Brings in the requested scenes at the start of a frame. A missing or damaged file is a DataError.
class SceneStreamingSystem final : public System
{
public:
    explicit SceneStreamingSystem(BakedSceneFormat format) : format_(std::move(format)) {}

    void Update(World& world) override;

private:
    BakedSceneFormat format_;
};

} // namespace engine::ecs
