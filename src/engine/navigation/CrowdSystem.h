#pragma once

#include "engine/ecs/World.h"
#include "engine/navigation/AgentSpatial.h"
#include "engine/navigation/AgentStep.h"
#include "engine/navigation/FlowField.h"
#include "engine/storage/Assets.h"

#include <optional>
#include <vector>

namespace engine
{

/// Walks the agents over the scene's navigation mesh, once in each fixed step.
///
/// It is made for a horde after one prey. An agent that sees its own destination walks straight to it; all others share
/// one way round the walls, which leads to the newest destination that any of them was given.
class CrowdSystem final : public ecs::System
{
public:
    void Update(ecs::World& world) override;

private:
    void AdoptSceneMesh();
    /// Puts newcomers on the mesh, and notes the newest destination.
    void ReviewAgents(ecs::World& world);
    void AdvanceFlow();
    void LocateTargets(ecs::World& world);

    Asset<NavigationMesh> mesh_;
    std::optional<WallField> walls_;
    std::optional<FlowField> flow_;
    std::optional<Vec3> newestDestination_;
    std::vector<Disc> targets_;
    AgentSpatial crowd_;
    unsigned stepNumber_ = 0;
};

} // namespace engine
