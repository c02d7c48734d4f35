/*
 * Wraps a dtCrowd filled from the agents in a registry, as a reference for timing. The constructor
 * reads the registry once, so agents that spawn, die or move later do not change the baseline.
 * Each Step first hands new targets to a twelfth of the crowd, then times the update alone.
 */
#include "DetourBaseline.h"

#include "Figures.h"
#include "engine/ecs/World.h"
#include "engine/navigation/Agent.h"
#include "engine/navigation/AgentSpatial.h"

#include <DetourCrowd.h>

using namespace engine;

namespace
{

/// As often as a zombie is given a new destination.
constexpr int StepsBetweenTargets = 12;

/// The ranges are those that Detour's documentation recommends.
dtCrowdAgentParams ParametersFor(float radius, float speed)
{
    // The ranges scale with the body: a radius of 0.5 gives a query range of 4 and an optimization
    // range of 15.
    dtCrowdAgentParams parameters{};
    parameters.radius = radius;
    parameters.height = 2.7f;
    parameters.maxSpeed = speed;
    parameters.maxAcceleration = 20;
    parameters.collisionQueryRange = radius * 8;
    parameters.pathOptimizationRange = radius * 30;
    parameters.separationWeight = 2;
    parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    return parameters;
}

} // namespace

DetourBaseline::DetourBaseline(const NavigationMesh& mesh, ecs::Registry& registry)
    : crowd_(std::make_unique<dtCrowd>())
{
    AgentSpatial agents;
    agents.Capture(registry);
    // The crowd has room for exactly the captured agents.
    crowd_->init(static_cast<int>(agents.Agents().size()), agents.LargestRadius(), &mesh.Native());
    for (const AgentSnapshot& agent : agents.Agents())
    {
        // Agents are placed on the mesh itself, since Detour can only steer an agent that stands
        // on a polygon.
        const Vec3 position = mesh.ClosestPoint(agent.Position).value();
        const auto parameters = ParametersFor(agent.Radius, registry.Require<AgentSteering>(agent.Entity).Speed);
        crowd_->addAgent(&position.x, &parameters);
    }
}

// Defined here, where dtCrowd is a complete type, as the unique_ptr needs to delete it.
DetourBaseline::~DetourBaseline() = default;

double DetourBaseline::Step(Vec3 prey)
{
    Retarget(prey);
    return Milliseconds([&] { crowd_->update(ecs::World::FixedStep, nullptr); });
}

void DetourBaseline::Retarget(Vec3 prey)
{
    dtPolyRef polygon = 0;
    Vec3 target;
    crowd_->getNavMeshQuery()->findNearestPoly(&prey.x, crowd_->getQueryExtents(), crowd_->getFilter(0), &polygon,
                                               &target.x);
    // The start shifts by one each step, so the work is spread evenly: step 0 serves agents 0, 12,
    // 24, step 1 serves 1, 13, 25, and step 12 starts again at 0.
    for (int i = stepNumber_++ % StepsBetweenTargets; i < crowd_->getAgentCount(); i += StepsBetweenTargets)
        crowd_->requestMoveTarget(i, polygon, &target.x);
}
