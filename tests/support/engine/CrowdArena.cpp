/*
 * Builds a navigation mesh from a ground box and house shapes, hangs it in a scene, and runs a
 * crowd over it in an ECS world. Every step of Run goes in a fixed order: the prey moves, Steer
 * lets a twelfth of the agents decide whether to stop or chase, and Simulate advances the world.
 * Decisions rest on the AgentSpatial singleton, which SunkPercent reads as well, so both see
 * agents as that snapshot has them and not by their live transforms.
 */
#include "support/engine/CrowdArena.h"

#include "engine/core/Random.h"
#include "engine/navigation/CrowdSystem.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/PhysicsSystem.h"

using namespace engine;

CrowdArena::CrowdArena(float side, std::span<const Shape> houses, ecs::JobSettings jobs) : Jobs(jobs)
{
    // The box is 1 thick and centred at -0.5, so its top lies at y = 0, the height at which houses
    // stand and the horde is placed.
    const Shape ground = Shape::Box({0, -0.5f, 0}, {}, {side, 1, side});
    Mesh = std::make_shared<NavigationMesh>(NavigationMesh::Build({&ground, 1}, houses));
    Scene.Create("Navigation").AddComponent<NavigationSurface>().Mesh = Mesh;

    World.AddSystem<CrowdSystem>(ecs::SystemGroup::FixedStep);
    World.AddSystem<PhysicsSystem>(ecs::SystemGroup::FixedStep);
    World.AddSystem<AgentSpatialSystem>(ecs::SystemGroup::Transform);
    Prey = World.Create();
    World.Put<ecs::LocalTransform>(Prey);
}

Shape CrowdArena::House(Vec2 center, Vec2 size, float yaw)
{
    constexpr float Height = 8;
    return Shape::Box({center.x, Height / 2, center.y}, FromEuler({0, yaw, 0}), {size.x, Height, size.y});
}

std::vector<Shape> CrowdArena::Town(float side)
{
    constexpr float Spacing = 30;
    // A side of 120 gives half = 2, so rows and columns run from -2 to 1, centres lie at -45, -15,
    // 15 and 45, and the town has 16 houses. A side under 60 gives none.
    const int half = FloorToInt(side / 2 / Spacing);
    std::vector<Shape> houses;
    for (int row = -half; row < half; ++row)
        for (int column = -half; column < half; ++column)
            houses.push_back(House((Vec2(column, row) + 0.5f) * Spacing, {12, 12}));
    return houses;
}

ecs::Entity CrowdArena::AddAgent(Vec3 position, float radius, float speed)
{
    const ecs::Entity agent = Agents.emplace_back(World.Create());
    World.Put(agent, ecs::LocalTransform{position});
    // Agents wait until their first turn in Steer clears this.
    World.Put(agent, AgentBody{.IsStopped = true});
    World.Put(agent, AgentSteering{speed});
    World.Put(agent, AgentShape{radius});
    World.Put<AgentPath>(agent);
    World.Put(agent, EntityCollider{Shape::Capsule({0, 1.5f, 0}, {}, radius, 7)});
    return agent;
}

void CrowdArena::AddHorde(int count, float reach)
{
    // The seed is fixed, so a second call with the same arguments draws the same places again.
    RandomStream random(7);
    for (int i = 0; i < count; ++i)
    {
        const Vec3 place{random.Range(-reach, reach), 0, random.Range(-reach, reach)};
        // Indices 1, 201, 401 and so on get 1.9, multiples of 10 get 1. Only the small ones draw
        // their radius from the stream, so changing this rule also shifts every later place and
        // speed.
        const float radius = i % 200 == 1 ? 1.9f : i % 10 == 0 ? 1 : random.Range(0.5f, 0.7f);
        AddAgent(Mesh->ClosestPoint(place).value(), radius, random.Range(2.5f, 6));
    }
}

Vec3& CrowdArena::PositionOf(ecs::Entity entity)
{
    return World.Require<ecs::LocalTransform>(entity).Position;
}

void CrowdArena::Steer()
{
    constexpr std::size_t StepsBetweenChecks = 12;
    constexpr float Bump = 0.1f;
    const AgentSpatial& spatial = World.EnsureSingleton<AgentSpatial>();
    // The start moves on by one per call and wraps at 12, so an agent has its turn once in 12
    // calls. Of 30 agents, the first call takes 0, 12 and 24, the second 1, 13 and 25.
    for (std::size_t i = stepNumber_++ % StepsBetweenChecks; i < Agents.size(); i += StepsBetweenChecks)
    {
        const ecs::Entity agent = Agents[i];
        auto& body = World.Require<AgentBody>(agent);
        // Cleared first because the search below only ever sets it; an agent walks on once no
        // stopped neighbour is left.
        body.IsStopped = false;
        // The agent's own snapshot may still say that it is stopped, so without the exclusion it
        // could hold itself in place for good.
        spatial.ForEachWithinGap(
            PositionOf(agent), World.Require<AgentShape>(agent).Radius - Bump,
            [&](const AgentSnapshot& other) { body.IsStopped |= other.IsStopped && other.Entity != agent; });
        body.Destination = PositionOf(body.IsStopped ? agent : Prey);
    }
}

void CrowdArena::Run(float seconds, Vec3 preyVelocity)
{
    // Time is rounded to whole steps and counted in integers, so rounding errors can't add or lose
    // one on a long run.
    for (int steps = RoundToInt(seconds / ecs::World::FixedStep); steps > 0; --steps)
    {
        PositionOf(Prey) += preyVelocity * ecs::World::FixedStep;
        Steer();
        Simulate();
    }
}

double CrowdArena::SunkPercent()
{
    // There must be at least one agent in the snapshot, since its size is the divisor.
    const std::span<const AgentSnapshot> agents = World.EnsureSingleton<AgentSpatial>().Agents();
    const auto sunk = std::ranges::count_if(agents, [&](const AgentSnapshot& agent) {
        return std::ranges::any_of(agents, [&](const AgentSnapshot& other) {
            // Compared by address, so two agents on the very same spot still count. Two of radius
            // 0.6 touch at a distance of 1.2 and are sunk below 0.6.
            return &other != &agent &&
                   glm::distance(agent.Position, other.Position) < (agent.Radius + other.Radius) / 2;
        });
    });
    return 100.0 * static_cast<double>(sunk) / static_cast<double>(agents.size());
}
