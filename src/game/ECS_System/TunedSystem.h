#pragma once

#include "engine/ecs/World.h"
#include "game/ECS_ComponentData/GameManagerComponentData.h"

/// A system that needs the battle's tuning values. The systems exist before the battle scene has streamed in, so it
/// idles until they are there, spends one update on copying them, and works from then on.
class TunedSystem : public engine::ecs::System
{
public:
    void Update(engine::ecs::World& world) final;

protected:
    /// Asked after each copy; until it holds, the next update copies again.
    virtual bool IsReady(engine::ecs::World& /*world*/) const { return true; }
    virtual void Work(engine::ecs::World& world) = 0;

    GameManagerDataComponent GameDataComponent;

private:
    bool IsComponentLoad = false;
};
