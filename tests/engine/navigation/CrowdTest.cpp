/*
 * Runs whole crowds of agents towards a prey in a CrowdArena and checks where they end up, how
 * they move on the way and what the spatial query reports. A test lays out houses, adds agents and
 * perhaps targets that ride on the prey, then lets simulated time pass with Run. Results come from
 * the components of the agents or from the AgentSpatial singleton, which holds snapshots taken
 * during the simulation and not live data. Most limits are tolerances around a geometric value, so
 * a change to a layout, radius or speed usually means working out its limit again.
 */
#include "engine/ecs/Transform.h"
#include "engine/navigation/Agent.h"
#include "engine/navigation/AgentSpatial.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/PhysicsSystem.h"
#include "support/engine/CrowdArena.h"

#include <gmock/gmock.h>

using namespace engine;

namespace
{

constexpr float Step = ecs::World::FixedStep;
constexpr float TargetRadius = 0.55f;

// The target is a child of the prey, so the offset is in the prey's space and the target moves
// along when the prey does.
ecs::Entity AddTarget(CrowdArena& arena, Vec3 offset)
{
    const ecs::Entity target = arena.World.Create();
    arena.World.Put(target, ecs::LocalTransform{offset});
    arena.World.Put(target, ecs::Parent{arena.Prey});
    arena.World.Put(target, CrowdTarget{TargetRadius});
    return target;
}

float DistanceToPrey(CrowdArena& arena, ecs::Entity agent)
{
    return glm::distance(arena.PositionOf(agent), arena.PositionOf(arena.Prey));
}

Vec3 FacingOf(CrowdArena& arena, ecs::Entity agent)
{
    return arena.World.Require<ecs::LocalTransform>(agent).Rotation * WorldForward;
}

std::vector<Vec3> Positions(CrowdArena& arena)
{
    std::vector<Vec3> positions;
    for (const ecs::Entity agent : arena.Agents)
        positions.push_back(arena.PositionOf(agent));
    return positions;
}

/// A wall across the arena at z = 0, with a gate 6 wide at x = 20.
std::vector<Shape> WallWithGate()
{
    // The walls span x = -40 to 17 and x = 23 to 40, which closes the 80 wide arena except for the
    // gate.
    return {CrowdArena::House({-11.5f, 0}, {57, 0.5f}), CrowdArena::House({31.5f, 0}, {17, 0.5f})};
}

TEST(Crowd, AgentsOfEverySizeWalkOutOfADeadEndWithoutLingering)
{
    // The first three houses form a U that opens towards negative z. The agent starts inside it
    // with the prey beyond its closed side, so it must first walk away from the prey, past z =
    // -16. The fourth, turned house stands near the way on the far side.
    const std::vector yard{CrowdArena::House({0, 0}, {24, 2}), CrowdArena::House({-11, -8}, {2, 16}),
                           CrowdArena::House({11, -8}, {2, 16}), CrowdArena::House({14, 10}, {6, 3}, 35)};
    for (const float radius : {0.5f, 1.0f, 1.9f})
    {
        CrowdArena arena(80, yard);
        arena.PositionOf(arena.Prey) = {0, 0, 12};
        const ecs::Entity agent = arena.AddAgent({2, 0, -5}, radius, 4);
        const std::vector<Vec3> shortest = arena.Mesh->FindPath({2, 0, -5}, {0, 0, 12});
        float length = 0;
        for (std::size_t i = 1; i < shortest.size(); ++i)
            length += glm::distance(shortest[i - 1], shortest[i]);

        // The time allowed is that of the shortest path at speed 4, plus a fifth: a path of 60
        // gives 60 / 4 * 1.2 = 18 seconds.
        for (float time = 0; time < length / 4 * 1.2f; time += Step)
        {
            const Vec3 facing = FacingOf(arena, agent);
            arena.Run(Step);
            // The dot product of two unit vectors is the cosine of the angle between them, so this
            // limits the turn in a single step to 7.1 degrees.
            ASSERT_GT(glm::dot(facing, FacingOf(arena, agent)), std::cos(7.1f * RadiansPerDegree));
            const Vec3 velocity = arena.World.Require<AgentBody>(agent).Velocity;
            // The first second is left out, as the agent may still be turning from its starting
            // pose. The speed limit also keeps normalize away from a zero vector. A dot product of
            // 0.9 allows about 26 degrees between facing and motion.
            if (time > 1 && glm::length(velocity) > 3)
            {
                ASSERT_GT(glm::dot(FacingOf(arena, agent), glm::normalize(velocity)), 0.9f) << time;
            }
        }

        EXPECT_LT(DistanceToPrey(arena, agent), radius + 0.1f) << radius;
        EXPECT_TRUE(arena.World.Require<AgentBody>(agent).IsStopped);
    }
}

TEST(Crowd, AHordePoursThroughAClosedGateAndNeverThroughTheWall)
{
    const std::vector<Shape> wall = WallWithGate();
    CrowdArena arena(80, wall);
    SceneObject& door = arena.Scene.Create("Door");
    door.SetPosition({20, 0, 0});
    // At 8 wide the door covers x = 16 to 24 and so overlaps the wall by 1 on both sides of the
    // gate.
    door.AddComponent<BoxCollider>().Size = {8, 4, 1};
    door.AddComponent<NavigationGate>();
    arena.PositionOf(arena.Prey) = {-5, 0, 25};
    // Ten columns and eight rows, 1.3 apart, all start on the side of the wall away from the prey.
    // Agents 5, 32 and 59 are the large ones.
    for (int i = 0; i < 80; ++i)
        arena.AddAgent(FromMap(Vec2(i % 10, -i / 10 - 3) * 1.3f), i % 27 == 5 ? 1.9f : 0.6f, i % 2 == 0 ? 3 : 5);

    for (float time = 0; time < 35; time += Step)
    {
        arena.Run(Step);
        // The distance is taken from an agent's middle. With the small radius of 0.6, the limit
        // lets its edge press up to 0.2 into the wall.
        for (const Vec3& position : Positions(arena))
            for (const Shape& part : wall)
                ASSERT_GT(glm::distance(position, part.ClosestPoint(position)), 0.4f);
    }

    for (const ecs::Entity agent : arena.Agents)
        EXPECT_LT(DistanceToPrey(arena, agent), 12);
}

TEST(Crowd, APackSurroundsItsPreyKeepsApartAndDoesNotTremble)
{
    CrowdArena arena(80, {});
    AddTarget(arena, {});
    // All from one side, and many from the very same spot.
    for (int i = 0; i < 100; ++i)
        arena.AddAgent({i % 3, 0, 20}, i % 10 == 0 ? 1 : 0.6f);
    arena.Run(20);

    EXPECT_LE(arena.SunkPercent(), 2);
    // They all started at z = 20, so more than a quarter of them must have gone round to the far
    // side of the prey.
    EXPECT_GT(std::ranges::count_if(Positions(arena), [](Vec3 position) { return position.z < 0; }), 25);

    // Those at the back mill about. Trembling is a visible step that the very next one takes back.
    constexpr float Visible = 0.005f;
    int trembles = 0;
    std::vector<Vec3> lastSteps(arena.Agents.size());
    for (float time = 0; time < 1; time += Step)
    {
        const std::vector<Vec3> before = Positions(arena);
        arena.Run(Step);
        for (std::size_t i = 0; i < before.size(); ++i)
        {
            const Vec3 step = arena.PositionOf(arena.Agents[i]) - before[i];
            // The exchange hands back the previous step while storing this one. A step of 0.01 and
            // one straight back give -0.0001, which is below -0.000025 and counts. The first round
            // compares with zero vectors and counts nothing.
            trembles += glm::dot(step, std::exchange(lastSteps[i], step)) < -Visible * Visible ? 1 : 0;
        }
    }
    EXPECT_LT(trembles, 30) << "of 6,000 steps";
    for (const ecs::Entity agent : arena.Agents)
        EXPECT_GT(glm::dot(FacingOf(arena, agent), glm::normalize(-arena.PositionOf(agent))), 0.5f);
}

TEST(Crowd, AgentsTouchTargetsButStayOutOfThem)
{
    CrowdArena arena(60, {});
    // Nothing stands at the destination itself.
    const std::vector targets{AddTarget(arena, {-1.1f, 0, -0.4f}), AddTarget(arena, {1.1f, 0, -0.4f})};
    arena.AddHorde(60, 20);
    arena.Run(12);

    for (const ecs::Entity target : targets)
    {
        // Larger than any distance in the arena, so the first agent replaces it. A gap is what
        // remains between the two rims: at radius 0.6, an agent touches with its middle 0.6 + 0.55
        // = 1.15 away, and a negative gap means overlap.
        float smallestGap = 100;
        for (const AgentSnapshot& agent : arena.World.Singleton<AgentSpatial>()->Agents())
            smallestGap = std::min(smallestGap, glm::distance(agent.Position, arena.PositionOf(target)) - agent.Radius -
                                                    TargetRadius);
        EXPECT_NEAR(smallestGap, 0, 0.06f);
    }
}

TEST(Crowd, TheWholePackFollowsAsSoonAsThePreyLeaves)
{
    CrowdArena arena(120, {});
    AddTarget(arena, {});
    arena.AddHorde(150, 20);
    arena.Run(12);
    // Some agents must have come to rest first, or the test would not show that stopped ones set
    // off again.
    ASSERT_TRUE(std::ranges::any_of(arena.World.Singleton<AgentSpatial>()->Agents(), &AgentSnapshot::IsStopped));

    // It ploughs out through the pack, which jams those in its way into each other.
    arena.Run(3.5f, {8, 0, 0});
    const std::vector<Vec3> before = Positions(arena);
    arena.Run(3, {8, 0, 0});

    // Half the pace of the slowest, behind which the others are held up.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_GT(arena.PositionOf(arena.Agents[i]).x - before[i].x, 3 * 1.25f) << i;
}

TEST(Crowd, StoppedAgentsThatHoldEachOtherComeApartAndWalkOn)
{
    CrowdArena arena(60, {});
    // Both stand on exactly the same point, so their positions give no direction in which to part
    // them.
    arena.AddAgent({10, 0, 10});
    arena.AddAgent({10, 0, 10});
    arena.Simulate();

    arena.Run(5);

    for (const ecs::Entity agent : arena.Agents)
        EXPECT_LT(DistanceToPrey(arena, agent), 2);
}

TEST(Crowd, ABossShouldersThroughThePack)
{
    CrowdArena arena(80, {});
    AddTarget(arena, {});
    // Twelve columns and ten rows, 2 apart, reach from z = -10 to 8, so the boss, added at z = 15,
    // has the pack between itself and the prey.
    for (int i = 0; i < 120; ++i)
        arena.AddAgent(FromMap(Vec2(i % 12 - 6, i / 12 - 5) * 2.0f));
    arena.Run(8);

    const ecs::Entity boss = arena.AddAgent({0, 0, 15}, 1.9f, 3);
    arena.Run(8);

    // Rims touch at 1.9 + 0.55 = 2.45. Walking 15 - 2.45 units at speed 3 takes about 4.2 seconds,
    // so the pack may cost the boss nearly as long again.
    EXPECT_LT(DistanceToPrey(arena, boss), 1.9f + TargetRadius + 0.15f);
}

TEST(Crowd, AnAgentBornInsideAHouseStepsOutside)
{
    // The house covers x = 12 to 28 and z = -8 to 8. Its nearest side from the agent is x = 28,
    // which faces away from the prey.
    const std::vector house{CrowdArena::House({20, 0}, {16, 16})};
    CrowdArena arena(80, house);
    const ecs::Entity agent = arena.AddAgent({22, 0, 1});

    arena.Run(15);

    EXPECT_LT(DistanceToPrey(arena, agent), 1);
}

TEST(Crowd, TheSphereQueryFindsExactlyThoseInReachAsTheyWere)
{
    // Wider than the grid's tile, and on both sides of zero.
    CrowdArena arena(240, {});
    arena.AddHorde(1500, 110);
    arena.Simulate();
    // Changes the live bodies after the snapshots were taken. The query below must still report
    // the agents as stopped.
    arena.World.Each<AgentBody>([](AgentBody& body) { body.IsStopped = false; });

    for (const float radius : {2.0f, 10.0f, 130.0f})
        for (const Vec3& center : {Vec3(0), Vec3(-96, 0, 31), Vec3(47, 0, -100)})
        {
            std::vector<int> expected;
            for (const ecs::Entity agent : arena.Agents)
                if (glm::distance(arena.PositionOf(agent), center) <= radius)
                    expected.push_back(agent.Index);
            std::vector<int> found;
            arena.World.Singleton<AgentSpatial>()->QuerySphere(center, radius, [&](const AgentSnapshot& agent) {
                EXPECT_TRUE(agent.IsStopped);
                found.push_back(agent.Entity.Index);
            });
            // Sorting makes the order of the query irrelevant, but a repeated agent still fails
            // the comparison. The expected list is not sorted: it relies on arena.Agents having
            // rising indices.
            std::ranges::sort(found);
            EXPECT_EQ(found, expected);
        }
}

TEST(Crowd, OneThreadAndEightGiveTheSameState)
{
    const auto runWith = [](int threads) {
        CrowdArena arena(120, CrowdArena::Town(120), {.Threads = threads, .BatchSize = 16});
        // Gives the target on the prey a trigger of radius 8, so that the agents closing in
        // produce events to compare.
        arena.World.Put(AddTarget(arena, {}), EntityCollider{Shape::Sphere({}, 8), true});
        arena.AddHorde(400, 35);
        arena.Run(4, {0, 0, 3});
        std::vector<Vec3> state = Positions(arena);
        for (const ecs::Entity agent : arena.Agents)
            state.push_back(FacingOf(arena, agent));
        // The pair holds copies, which outlive the arena and its world.
        return std::pair(state, arena.World.Singleton<PhysicsSimulation>()->TriggerEvents);
    };

    const auto alone = runWith(1);

    // Two empty lists would agree whatever the threads did.
    EXPECT_FALSE(alone.second.empty());
    EXPECT_TRUE(alone == runWith(8));
}

} // namespace
