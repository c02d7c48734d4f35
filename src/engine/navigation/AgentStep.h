#pragma once

#include "engine/ecs/Transform.h"
#include "engine/navigation/Agent.h"
#include "engine/navigation/AgentSpatial.h"
#include "engine/navigation/FlowField.h"

#include <optional>
#include <span>

namespace engine
{

/// A circle on the map.
struct Disc
{
    Vec2 Center;
    float Radius = 0;
};

/// What all agents read during one step of the crowd, and none writes.
struct Surroundings
{
    const AgentSpatial& Crowd;
    std::span<const Disc> Targets;
    /// Both absent on an open plain.
    const std::optional<WallField>& Walls;
    const std::optional<FlowField>& Flow;
    float Seconds;
    unsigned StepNumber;
};

/// One agent's components.
struct Agent
{
    ecs::Entity Entity;
    AgentBody& Body;
    const AgentSteering& Steering;
    const AgentShape& Shape;
    AgentPath& Path;
    ecs::LocalTransform& Transform;

    Vec2 Position() const { return ToMap(Transform.Position); }
};

/// Moves and turns one agent. It edges round those ahead of it and doesn't press on them, which is what keeps a packed
/// crowd from sinking into itself and from trembling.
void StepAgent(const Agent& agent, const Surroundings& surroundings);

} // namespace engine
