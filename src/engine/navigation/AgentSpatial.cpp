/*
 * Copies the crowd out of the registry into a grid once per update, so that queries read these
 * copies and not the components that jobs are writing.
 */
#include "engine/navigation/AgentSpatial.h"

#include "engine/ecs/Transform.h"
#include "engine/navigation/Agent.h"

namespace engine
{

void AgentSpatial::Capture(ecs::Registry& registry)
{
    unsorted_.clear();
    // Starts over each time, or the reach of queries would never shrink after a big agent has
    // gone.
    largestRadius_ = 0;
    registry.Each<const AgentBody, const AgentShape, const AgentPath, const ecs::LocalTransform>(
        [&](ecs::Entity entity, const AgentBody& body, const AgentShape& shape, const AgentPath& path,
            const ecs::LocalTransform& transform) {
            unsorted_.push_back(
                {transform.Position, shape.Radius, entity, ToMap(body.Velocity), path.Heading, body.IsStopped});
            // ForEachWithinGap widens its search box by this: a gap of 0.9 and a largest radius of
            // 2 search 2.9 each way.
            largestRadius_ = std::max(largestRadius_, shape.Radius);
        });
    grid_.Assign(unsorted_);
}

void AgentSpatialSystem::Update(ecs::World& world)
{
    world.EnsureSingleton<AgentSpatial>().Capture(world);
}

} // namespace engine
