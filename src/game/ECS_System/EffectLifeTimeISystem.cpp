/*
 * Counts the fixed steps of each explosion shape and returns it to its pool when they reach its
 * life.
 */
#include "game/ECS_System/EffectLifeTimeISystem.h"

#include "game/ECS_ComponentData/EffectComponentData.h"
#include "game/ECS_System/PooledEffects.h"

#include <algorithm>
#include <cmath>

using namespace engine::ecs;

namespace
{

int LifeInSteps(float lifeTime)
{
    // If a step were 0.02 seconds, a life of 0.05 would give 3 steps, and 0 would still give 1.
    return std::max(1, static_cast<int>(std::ceil(lifeTime / World::FixedStep)));
}

} // namespace

void EffectLifeTimeSystem::Update(World& world)
{
    world.Each<ExplosionShape>([&](ExplosionShape& shape) {
        if (++shape.AccumSteps >= LifeInSteps(shape.LifeTime))
            ReturnEffect(world, shape.ExplosionType, shape.CurrentEntity);
    });
}
