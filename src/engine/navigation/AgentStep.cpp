#include "engine/navigation/AgentStep.h"

#include "engine/navigation/SpeedLimits.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

// Finding the way. Distances are in units, rates are shares a second.

/// Farther destinations are left to the flow field, seen or not.
constexpr float SightRange = 16;
constexpr unsigned StepsBetweenLooks = 6;
/// From this gap on an agent makes for a target itself, and no longer for its destination.
constexpr float TargetRange = 5;
constexpr float TouchingGap = 0.05f;
constexpr float AccelerationRate = 9;
constexpr float TurnRate = 9;

// Keeping apart.

/// Neighbours matter from this gap on.
constexpr float WaryGap = 0.4f;
/// How fast a gap may be closed.
constexpr float ClosingRate = 10;
/// An agent gives no way to one whose radius is below this share of its own.
constexpr float ShoulderedShare = 0.65f;
/// The shouldered one makes way from this gap on, so that a boss seldom bumps into it and queues. With more, it would
/// be crushed into its neighbours.
constexpr float Berth = 0.2f;
/// A held-up agent leans this far sideways for each unit ahead, and so works its way round those in front.
constexpr float Sidestep = 0.7f;
/// The share of an overlap that a step removes. With more, the pushes of six neighbours would overshoot.
constexpr float PushShare = 0.4f;
constexpr float FastestPush = 7;
/// Faster than the squad runs.
constexpr float FastestPushByTarget = 15;

// Walls.

/// The hard limit: off the mesh, but well short of the wall itself.
constexpr float DeepestOffMesh = -0.5f;
constexpr float WallEasingRate = 8;
/// Of the agent's own speed, so that a big one can still squeeze through a narrow gap.
constexpr float WallEasingSpeedShare = 0.5f;

Vec2 Capped(Vec2 v, float length)
{
    return LengthSquared(v) > length * length ? v * (length / glm::length(v)) : v;
}

float GapTo(const Agent& agent, const Disc& target)
{
    return glm::distance(agent.Position(), target.Center) - agent.Shape.Radius - target.Radius;
}

const Disc* NearestTarget(const Agent& agent, std::span<const Disc> targets)
{
    const Disc* nearest = nullptr;
    float smallestGap = TargetRange;
    for (const Disc& target : targets)
        if (const float gap = GapTo(agent, target); gap < smallestGap)
        {
            nearest = &target;
            smallestGap = gap;
        }
    return nearest;
}

void LookForDestination(const Agent& agent, const Surroundings& around)
{
    const Vec2 destination = ToMap(agent.Body.Destination);
    if (!around.Walls)
        agent.Path.IsDestinationInSight = true;
    else if ((around.StepNumber + agent.Entity.Index) % StepsBetweenLooks == 0)
        agent.Path.IsDestinationInSight = DistanceSquared(agent.Position(), destination) < SightRange * SightRange &&
                                          around.Walls->IsClearBetween(agent.Position(), destination);
}

bool HasArrived(const Agent& agent, const Disc* target)
{
    return GapTo(agent, target ? *target : Disc{ToMap(agent.Body.Destination)}) <= TouchingGap;
}

/// A stopped agent gets a heading too, to look along.
Vec2 ChooseHeading(const Agent& agent, const Disc* target, const Surroundings& around)
{
    if (target && agent.Path.IsDestinationInSight)
        return NormalizedOrZero(target->Center - agent.Position());
    if (around.Flow && (agent.Body.IsStopped || !agent.Path.IsDestinationInSight))
        if (const Vec2 flow = around.Flow->DirectionAt(agent.Position()); flow != Vec2{})
            return flow;
    return agent.Body.IsStopped ? Vec2{} : NormalizedOrZero(ToMap(agent.Body.Destination) - agent.Position());
}

/// For two agents on the very same spot: opposite for each of them, and different from pair to pair.
Vec2 TieBreak(ecs::Entity self, ecs::Entity other)
{
    const auto angle = static_cast<float>(self.Index + other.Index);
    return Vec2(std::cos(angle), std::sin(angle)) * (self.Index < other.Index ? 1.0f : -1.0f);
}

bool Shoulders(float radius, float otherRadius)
{
    return otherRadius < radius * ShoulderedShare;
}

/// Of two walkers that meet, exactly one is ahead, so they never wait for each other.
bool GivesWay(const Agent& agent, Vec2 heading, const AgentSnapshot& other, Vec2 toward)
{
    return !Shoulders(agent.Shape.Radius, other.Radius) &&
           (other.IsStopped || glm::dot(toward, heading + other.Heading) > 0);
}

/// The share of an overlap that the agent makes good; the lighter one moves more.
float YieldShare(float radius, float otherRadius)
{
    const float ratio = radius / otherRadius;
    return 1 / (1 + ratio * ratio * ratio * ratio);
}

/// Adds the limits that the neighbours set, and returns how far those that overlap the agent push it.
Vec2 MindNeighbours(const Agent& agent, Vec2 heading, const Surroundings& around, SpeedLimits& limits)
{
    const Vec2 position = agent.Position();
    const float wariness = agent.Shape.Radius + WaryGap;
    Vec2 push;
    around.Crowd.ForEachWithinGap(agent.Transform.Position, wariness, [&](const AgentSnapshot& other) {
        if (other.Entity == agent.Entity)
            return;
        const Vec2 offset = ToMap(other.Position) - position;
        const float distance = glm::length(offset);
        const Vec2 toward = distance > 0 ? offset / distance : TieBreak(agent.Entity, other.Entity);
        const float gap = distance - agent.Shape.Radius - other.Radius;
        if (const float overlap = (Shoulders(other.Radius, agent.Shape.Radius) ? Berth : 0) - gap; overlap > 0)
            push -= toward * (overlap * PushShare * YieldShare(agent.Shape.Radius, other.Radius));
        if (GivesWay(agent, heading, other, toward))
            limits.Add(toward, std::max(glm::dot(other.Velocity, toward), 0.0f) + std::max(gap, 0.0f) * ClosingRate);
    });
    return Capped(push, FastestPush * around.Seconds);
}

/// The slower it gets ahead, the more it leans to the side that it is already slipping to.
Vec2 WantedVelocity(const Agent& agent)
{
    if (agent.Body.IsStopped || agent.Steering.Speed <= 0)
        return {};
    const Vec2 ahead = agent.Path.Heading;
    const Vec2 right(ahead.y, -ahead.x);
    const Vec2 velocity = ToMap(agent.Body.Velocity);
    const float delay = std::clamp(1 - glm::dot(velocity, ahead) / agent.Steering.Speed, 0.0f, 1.0f);
    const float lean = std::copysign(Sidestep * delay, glm::dot(velocity, right));
    return NormalizedOrZero(ahead + right * lean) * agent.Steering.Speed;
}

/// Targets give no ground.
Vec2 OutOfTargets(Vec2 position, float radius, const Surroundings& around)
{
    Vec2 clear = position;
    for (const Disc& target : around.Targets)
        if (const float overlap = radius + target.Radius - glm::distance(clear, target.Center); overlap > 0)
            clear += NormalizedOrZero(clear - target.Center) * overlap;
    return position + Capped(clear - position, FastestPushByTarget * around.Seconds);
}

Vec2 OffWalls(Vec2 position, const Agent& agent, const WallField& walls, float seconds)
{
    const WallField::Sample wall = walls.At(position);
    const float wanted = std::max(agent.Shape.Radius - NavigationMesh::WallMargin, 0.0f);
    if (wall.Distance >= wanted)
        return position;
    const float easing =
        std::min((wanted - wall.Distance) * WallEasingRate, agent.Steering.Speed * WallEasingSpeedShare);
    return position + wall.Gradient * (easing * seconds) +
           NormalizedOrZero(wall.Gradient) * std::max(DeepestOffMesh - wall.Distance, 0.0f);
}

/// Works on the (w, y) of the quaternion, which for a turn about the vertical is the cosine and sine of half the yaw.
void TurnToward(Vec2 direction, const Agent& agent, float seconds)
{
    if (direction == Vec2{})
        return;
    const Vec2 now(agent.Transform.Rotation.w, agent.Transform.Rotation.y);
    const Vec2 halfway = direction.y > 0 ? Vec2(1 + direction.y, direction.x) : Vec2(direction.x, 1 - direction.y);
    const Vec2 goal = glm::normalize(glm::dot(halfway, now) < 0 ? -halfway : halfway);
    const float widestTurn = agent.Steering.TurnSpeed * RadiansPerDegree * 0.5f * seconds;
    const Vec2 next = glm::normalize(now + Capped((goal - now) * (TurnRate * seconds), widestTurn));
    agent.Transform.Rotation = Quat(next.x, 0, next.y, 0);
}

} // namespace

void StepAgent(const Agent& agent, const Surroundings& surroundings)
{
    const float seconds = surroundings.Seconds;
    LookForDestination(agent, surroundings);
    const Disc* target = NearestTarget(agent, surroundings.Targets);
    agent.Body.IsStopped = agent.Body.IsStopped || HasArrived(agent, target);

    // The neighbours know the heading of the last step, so that is the one that settles who gives way.
    SpeedLimits limits;
    const Vec2 push = MindNeighbours(agent, agent.Path.Heading, surroundings, limits);
    agent.Path.Heading = ChooseHeading(agent, target, surroundings);
    const Vec2 stride = agent.Path.Heading * agent.Steering.Speed;
    const Vec2 wanted = WantedVelocity(agent);
    const Vec2 velocity = limits.Apply(glm::mix(ToMap(agent.Body.Velocity), wanted, AccelerationRate * seconds));

    Vec2 position = agent.Position() + velocity * seconds + push;
    if (target)
        position = OutOfTargets(position, agent.Shape.Radius, surroundings);
    if (surroundings.Walls)
        position = OffWalls(position, agent, *surroundings.Walls, seconds);

    // Left to fade for ever, a velocity would reach the numbers so tiny that processors are slow with them.
    constexpr float Standstill = 1e-3f;
    agent.Body.Velocity = LengthSquared(velocity) > Standstill * Standstill ? FromMap(velocity) : Vec3{};
    agent.Transform.Position = FromMap(position);
    // Partly where it wants to go, so that shuffling in a queue doesn't swing it about.
    TurnToward(NormalizedOrZero(velocity + stride * 0.5f), agent, seconds);
}

} // namespace engine
