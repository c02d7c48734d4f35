/*
 * Keeps an effect's enabled state in step with its pool: one taken out is switched on, one put
 * back is switched off, and an empty pool is answered with a new instance.
 */
#include "game/ECS_System/PooledEffects.h"

#include "game/scene/ResourceManager.h"

using namespace engine::ecs;

Entity TakeEffect(World& world, EffectType type, Entity prefab)
{
    const Entity pooled = ResourceManager::Instance()->GetEffectEntity(type);
    if (!pooled)
        return world.Commands().Instantiate(prefab);
    world.Commands().SetEnabled(pooled, true);
    return pooled;
}

void ReturnEffect(World& world, EffectType type, Entity effect)
{
    ResourceManager::Instance()->PoolEffectEntity(effect, type);
    world.Commands().SetEnabled(effect, false);
}
