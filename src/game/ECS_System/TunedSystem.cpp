/*
 * Copies the tuning singleton until IsReady agrees, and calls Work from the next update on.
 */
#include "game/ECS_System/TunedSystem.h"

void TunedSystem::Update(engine::ecs::World& world)
{
    if (IsComponentLoad)
    {
        Work(world);
    }
    else if (const auto* tuning = world.Singleton<GameManagerDataComponent>())
    {
        GameDataComponent = *tuning;
        IsComponentLoad = IsReady(world);
    }
}
