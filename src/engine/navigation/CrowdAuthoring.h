/*
 * Turns authored scene components into the ecs components that the crowd runs on, through a baker
 * for each. The authored defaults are read from those run-time components, so a default changed
 * there changes here too.
 */
#pragma once

#include "engine/ecs/Baker.h"
#include "engine/navigation/Agent.h"

namespace engine
{

/// Makes its object's entity an agent of the crowd.
class AgentAuthoring final : public Component
{
public:
    float Radius = AgentShape().Radius;
    float Speed = AgentSteering().Speed;
    float TurnSpeed = AgentSteering().TurnSpeed;
    bool IsStopped = false;

    BOOST_DESCRIBE_CLASS(AgentAuthoring, (), (Radius, Speed, TurnSpeed, IsStopped), (), ())
};

struct AgentBaker : ecs::Baker<AgentAuthoring>
{
    void Bake(const AgentAuthoring& authoring) const
    {
        // Checked before anything is added, so a bad radius stops the bake with a message.
        if (authoring.Radius <= 0)
            Fail("an agent's Radius must be above 0");
        AddComponent(AgentBody{.IsStopped = authoring.IsStopped});
        AddComponent(AgentSteering{authoring.Speed, authoring.TurnSpeed});
        AddComponent(AgentShape{authoring.Radius});
        // Baked with its defaults, since CrowdSystem fills it in as the agent walks.
        AddComponent<AgentPath>();
    }
};

class CrowdTargetAuthoring final : public Component
{
public:
    float Radius = CrowdTarget().Radius;

    BOOST_DESCRIBE_CLASS(CrowdTargetAuthoring, (), (Radius), (), ())
};

struct CrowdTargetBaker : ecs::Baker<CrowdTargetAuthoring>
{
    void Bake(const CrowdTargetAuthoring& authoring) const { AddComponent(CrowdTarget{authoring.Radius}); }
};

} // namespace engine
