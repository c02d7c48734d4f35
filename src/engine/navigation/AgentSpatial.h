#pragma once

#include "engine/ecs/World.h"
#include "engine/physics/GroundGrid.h"

#include <span>
#include <vector>

namespace engine
{

/// An agent as it was when a snapshot was taken.
struct AgentSnapshot
{
    Vec3 Position;
    float Radius = 0;
    ecs::Entity Entity;
    Vec2 Velocity;
    Vec2 Heading;
    bool IsStopped = false;
};

/// A snapshot of the crowd, sorted by place. Jobs may query it while they write the agents' components.
class AgentSpatial
{
public:
    void Capture(ecs::Registry& registry);

    std::span<const AgentSnapshot> Agents() const { return grid_.Items(); }
    /// No agent touches another from farther than its own radius and this: a query need reach no further.
    float LargestRadius() const { return largestRadius_; }

    /// Calls `visit(const AgentSnapshot&)` for each agent whose position is within `radius` of `center`.
    template <class Visitor>
    void QuerySphere(Vec3 center, float radius, Visitor&& visit) const
    {
        grid_.ForEachAround(Bounds::Around(center, Vec3(radius)), [&](const AgentSnapshot& agent) {
            if (DistanceSquared(agent.Position, center) <= radius * radius)
                visit(agent);
        });
    }

    /// Likewise for each agent whose rim is within `gap` of `point`, along the ground.
    template <class Visitor>
    void ForEachWithinGap(Vec3 point, float gap, Visitor&& visit) const
    {
        grid_.ForEachAround(Bounds::Around(point, Vec3(gap + largestRadius_)), [&](const AgentSnapshot& agent) {
            if (const float reach = gap + agent.Radius; LengthSquared(ToMap(agent.Position - point)) <= reach * reach)
                visit(agent);
        });
    }

private:
    std::vector<AgentSnapshot> unsorted_;
    GroundGrid<AgentSnapshot> grid_;
    float largestRadius_ = 0;
};

/// Keeps the AgentSpatial singleton fresh. Add it just before the system that queries it.
class AgentSpatialSystem final : public ecs::System
{
public:
    void Update(ecs::World& world) override;
};

} // namespace engine
