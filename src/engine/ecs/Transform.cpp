/*
 * Climbs the Parent links by recursion and composes the placements on the way back down.
 */
#include "engine/ecs/Transform.h"

#include "engine/ecs/Registry.h"

namespace engine::ecs
{

LocalTransform WorldTransform(Registry& registry, Entity entity)
{
    const LocalTransform& local = registry.Require<LocalTransform>(entity);
    const Parent* parent = registry.Find<Parent>(entity);
    // A parent without a LocalTransform ends the climb, as if there were none.
    if (!parent || !registry.Has<LocalTransform>(parent->Value))
        return local;
    const LocalTransform above = WorldTransform(registry, parent->Value);
    // Under an unrotated parent at x = 10 with scale 2, a child at x = 3 comes out at 10 + 3 * 2 =
    // 16.
    return {above.TransformPoint(local.Position), above.Scale * local.Scale, above.Rotation * local.Rotation};
}

} // namespace engine::ecs
