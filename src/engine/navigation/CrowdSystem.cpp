/*
 * Runs one step of the crowd in two phases. First the shared state is prepared on its own: the
 * mesh and its fields, the newest destination, the flow's wave, the targets and the agents' index.
 * Then all agents step in parallel and only read that state.
 */
#include "engine/navigation/CrowdSystem.h"

#include "engine/navigation/NavigationSurface.h"

namespace engine
{
namespace
{

/// The wave crosses a screenful of street in one step.
constexpr int FlowNodesPerStep = 1000;
/// The goal must move this far to be worth a new wave.
constexpr float GoalTolerance = 1;

} // namespace

void CrowdSystem::Update(ecs::World& world)
{
    // The order matters: the later calls use the fields of the current mesh, AdvanceFlow takes up
    // the destination that ReviewAgents notes, and Capture must see newcomers where ReviewAgents
    // has put them.
    AdoptSceneMesh();
    ReviewAgents(world);
    AdvanceFlow();
    LocateTargets(world);
    crowd_.Capture(world);

    const Surroundings surroundings{crowd_, targets_, walls_, flow_, world.DeltaTime(), ++stepNumber_};
    world.ParallelEach<AgentBody, const AgentSteering, const AgentShape, AgentPath, ecs::LocalTransform>(
        [&](ecs::Entity entity, AgentBody& body, const AgentSteering& steering, const AgentShape& shape,
            AgentPath& path, ecs::LocalTransform& transform) {
            StepAgent({entity, body, steering, shape, path, transform}, surroundings);
        });
}

void CrowdSystem::AdoptSceneMesh()
{
    if (mesh_ == NavigationSurface::ActiveMesh())
        return;
    mesh_ = NavigationSurface::ActiveMesh();
    // The flow holds a reference to the walls, so it goes first.
    flow_.reset();
    walls_.reset();
    if (mesh_)
        flow_.emplace(walls_.emplace(*mesh_));
}

void CrowdSystem::ReviewAgents(ecs::World& world)
{
    world.Each<AgentPath, const AgentBody, ecs::LocalTransform>(
        [&](AgentPath& path, const AgentBody& body, ecs::LocalTransform& transform) {
            // The exchange comes first, so the flag is set on the first visit whatever the other
            // tests say, and an agent is placed at most once.
            if (!std::exchange(path.IsPlaced, true) && mesh_ && walls_->At(ToMap(transform.Position)).Distance < 0)
                transform.Position = mesh_->ClosestPoint(transform.Position).value_or(transform.Position);
            // A destination counts only when it changes. If several agents get new ones in the
            // same step, the last one visited wins.
            if (!body.IsStopped && path.KnownDestination != body.Destination)
                newestDestination_ = path.KnownDestination = body.Destination;
        });
}

void CrowdSystem::AdvanceFlow()
{
    if (!flow_)
        return;
    // A running wave is finished first. Meanwhile newer destinations overwrite the waiting one, so
    // only the latest gets a wave.
    if (!flow_->IsSpreading() && newestDestination_)
    {
        const std::optional<Vec3> goal = mesh_->ClosestPoint(*std::exchange(newestDestination_, std::nullopt));
        // Measured from the last wave's goal, so small moves add up: after a move of 0.6 nothing
        // happens, after another 0.6 the same way the distance is 1.2 and a wave starts.
        if (goal && (!flow_->Goal() || glm::distance(*flow_->Goal(), ToMap(*goal)) > GoalTolerance))
            flow_->StartWave(ToMap(*goal));
    }
    flow_->Spread(FlowNodesPerStep);
}

void CrowdSystem::LocateTargets(ecs::World& world)
{
    targets_.clear();
    world.Each<const CrowdTarget, const ecs::LocalTransform>(
        [&](ecs::Entity entity, const CrowdTarget& target, const ecs::LocalTransform&) {
            targets_.push_back({ToMap(ecs::WorldTransform(world, entity).Position), target.Radius});
        });
}

} // namespace engine
