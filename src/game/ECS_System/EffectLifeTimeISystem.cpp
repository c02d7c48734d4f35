#include "game/ECS_System/EffectLifeTimeISystem.h"

#include "game/ECS_ComponentData/EffectComponentData.h"
#include "game/ECS_System/PooledEffects.h"

#include <algorithm>

using namespace engine::ecs;

void EffectLifeTimeSystem::Update(World& world)
{
    world.Each<ExplosionShape>([&](ExplosionShape& shape) {
        // Damage is dealt in the fixed step, so a shape's life does not begin before it has seen one.
        if (shape.AccumTime < 0 && !world.HasStepped())
            return;
        shape.AccumTime = std::max(shape.AccumTime, 0.0f) + world.DeltaTime();
        if (shape.AccumTime > shape.LifeTime)
            ReturnEffect(world, shape.ExplosionType, shape.CurrentEntity);
    });
}
