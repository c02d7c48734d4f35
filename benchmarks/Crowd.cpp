/*
 * Times one step of the engine's crowd against one of DetourCrowd, with hordes of three sizes
 * chasing the same moving prey through the same town. The baseline copies the arena's agents once,
 * and from then on the two simulations run independently. Only the middle size has budgets, for
 * the time ratio and for the share of agents sunk after settling.
 */
#include "DetourBaseline.h"
#include "Figures.h"
#include "engine/core/Random.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "support/engine/CrowdArena.h"

#include <fmt/core.h>

#include <cmath>

using namespace engine;

namespace
{

constexpr float TownSide = 180;
constexpr int ChaseSteps = 600;
constexpr float SettlingSeconds = 20;
constexpr int BudgetedCount = 1000;

/// Bullets and radars, which travel with the prey.
void AddTriggerVolumes(CrowdArena& arena)
{
    // The fixed seed puts the volumes in the same places for each horde size.
    RandomStream random(3);
    const auto add = [&](float radius, float reach) {
        const ecs::Entity volume = arena.World.Create();
        arena.World.Put(volume, ecs::LocalTransform{{random.Range(-reach, reach), 1, random.Range(-reach, reach)}});
        arena.World.Put(volume, ecs::Parent{arena.Prey});
        arena.World.Put(volume, EntityCollider{Shape::Sphere({}, radius), true});
    };
    for (int i = 0; i < 100; ++i)
        add(0.4f, 10);
    for (int i = 0; i < 4; ++i)
        add(12, 1);
}

/// Up and down the middle street, at up to 7 units a second.
Vec3 PreyPosition(int step)
{
    // The speed peaks at 14 * 0.5 = 7, and a full trip up and down takes 2 * pi / 0.5, about 12.6
    // seconds.
    return WorldForward * (14 * std::sin(static_cast<float>(step) * ecs::World::FixedStep * 0.5f));
}

void MeasureCrowd(int count)
{
    // On one thread, as the baseline is.
    CrowdArena arena(TownSide, CrowdArena::Town(TownSide), {.Threads = 1});
    // Growing the extent with the square root of the count keeps the density the same: about 24
    // for 300 agents, 44 for 1000 and 77 for 3000.
    arena.AddHorde(count, 1.4f * std::sqrt(static_cast<float>(count)));
    AddTriggerVolumes(arena);
    // This must follow AddHorde, because the baseline takes only the agents that exist when it is
    // built.
    DetourBaseline baseline(*arena.Mesh, arena.World);

    // Turn by turn, so that whatever else the machine is doing slows both alike.
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int step = 0; step < ChaseSteps; ++step)
    {
        arena.PositionOf(arena.Prey) = PreyPosition(step);
        // Steering stays outside the timing, as choosing targets does in the baseline's Step.
        arena.Steer();
        ours.push_back(Milliseconds([&] { arena.Simulate(); }));
        theirs.push_back(baseline.Step(PreyPosition(step)));
    }

    Report(fmt::format("crowd_step_{}", count), Median(ours), "ms");
    Report(fmt::format("detour_step_{}", count), Median(theirs), "ms");
    // An empty Budget prints the ratio without judging it.
    Report(fmt::format("crowd_vs_detour_{}", count), Median(ours) / Median(theirs), "x",
           count == BudgetedCount ? AtMost(0.15) : Budget{});
    if (count == BudgetedCount)
    {
        arena.Run(SettlingSeconds);
        Report("crowd_sunk_percent", arena.SunkPercent(), "%", AtMost(2));
    }
}

const Scenario Crowd("crowd", [] {
    for (const int count : {300, BudgetedCount, 3000})
        MeasureCrowd(count);
});

} // namespace
