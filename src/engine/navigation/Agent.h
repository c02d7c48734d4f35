#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/ecs/CommandBuffer.h"

#include <optional>

/// An agent of the crowd is a root entity with a LocalTransform and the four Agent components.
namespace engine
{

struct AgentBody
{
    Vec3 Destination{};
    /// A stopped agent doesn't walk, though it still makes room. The crowd sets this on arrival and never clears it.
    bool IsStopped = false;
    Vec3 Velocity{};

    BOOST_DESCRIBE_CLASS(AgentBody, (), (Destination, IsStopped, Velocity), (), ())
};

struct AgentSteering
{
    /// Units a second.
    float Speed = 3.5f;
    /// Degrees a second, at most.
    float TurnSpeed = 420;

    BOOST_DESCRIBE_CLASS(AgentSteering, (), (Speed, TurnSpeed), (), ())
};

struct AgentShape
{
    /// It also stands for weight: an agent shoulders much smaller ones aside.
    float Radius = 0.5f;

    BOOST_DESCRIBE_CLASS(AgentShape, (), (Radius), (), ())
};

/// The crowd's own notes on an agent.
struct AgentPath
{
    /// Where it last walked to, to tell when it is given a new destination.
    std::optional<Vec3> KnownDestination;
    /// The unit direction in which it wants to go.
    Vec2 Heading;
    bool IsDestinationInSight = false;
    /// It has been put on the navigation mesh.
    bool IsPlaced = false;

    BOOST_DESCRIBE_CLASS(AgentPath, (), (), (), ())
};

/// Marks an entity as one of those that the crowd has come for. Agents near it walk up to it, stop when they touch
/// it and are kept out of it.
struct CrowdTarget
{
    float Radius = 0.5f;

    BOOST_DESCRIBE_CLASS(CrowdTarget, (), (Radius), (), ())
};

/// Takes an entity out of the crowd.
inline void RemoveAgent(ecs::CommandBuffer& commands, ecs::Entity entity)
{
    commands.Remove<AgentBody, AgentSteering, AgentShape, AgentPath>(entity);
}

} // namespace engine
