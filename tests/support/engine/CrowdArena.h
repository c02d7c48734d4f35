#pragma once

#include "engine/ecs/World.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Assets.h"

#include <span>
#include <vector>

/// A square of ground with houses on it, and a crowd that chases `Prey` the way zombies chase the squad.
class CrowdArena
{
public:
    engine::ecs::Jobs Jobs;
    engine::ecs::World World;
    engine::Scene Scene;
    engine::Asset<engine::NavigationMesh> Mesh;
    /// In the order of adding.
    std::vector<engine::ecs::Entity> Agents;
    /// Move it by its transform, and give it children with a CrowdTarget to be touched.
    engine::ecs::Entity Prey;

    /// The ground is `side` units wide and centred on the origin.
    CrowdArena(float side, std::span<const engine::Shape> houses, engine::ecs::JobSettings jobs = {});

    /// A house on the ground; `size` is its width and depth.
    static engine::Shape House(engine::Vec2 center, engine::Vec2 size, float yaw = 0);
    /// Houses of 12 by 12 in rows and columns, with streets of 18 between them and a crossing at the origin.
    static std::vector<engine::Shape> Town(float side);

    /// It has a body for triggers to find.
    engine::ecs::Entity AddAgent(engine::Vec3 position, float radius = 0.6f, float speed = 4);
    /// Mostly small ones, at seeded places on the mesh within `reach` of the origin.
    void AddHorde(int count, float reach);
    engine::Vec3& PositionOf(engine::ecs::Entity entity);

    /// Has the agents whose turn it is look for the prey: each stops if it has bumped into a stopped one, else walks.
    void Steer();
    /// One fixed step of the crowd and the triggers.
    void Simulate() { World.Update(engine::ecs::World::FixedStep); }
    /// Steers and simulates while the prey moves at this velocity.
    void Run(float seconds, engine::Vec3 preyVelocity = {});

    /// The share of the agents that are nearer to another than half their summed radii.
    double SunkPercent();

private:
    std::size_t stepNumber_ = 0;
};
