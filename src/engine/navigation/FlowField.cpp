/*
 * Computes arrival times over the lattice in order of time, much like Dijkstra's algorithm but
 * with slantwise travel. StartWave seeds the front round the goal. Spread then takes the earliest
 * node and settles it, which fixes its arrow and gives its open neighbours new estimates that go
 * back into the front. Stamping nodes with the wave's number spares clearing them between waves.
 */
#include "engine/navigation/FlowField.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine
{
namespace
{

// Stands for a neighbour that isn't settled, and must exceed any real arrival time.
constexpr float Never = 1e9f;
/// Within this distance of a wall the wave slows, so that ways swing round corners and prefer wide gaps.
constexpr float ShunnedDistance = 1.2f;
constexpr float SlowingAtWall = 0.6f;
constexpr std::size_t ExpectedFrontSize = 4096;

} // namespace

FlowField::FlowField(const WallField& walls) : walls_(walls), nodes_(walls.Nodes().NodeCount())
{
    front_.reserve(ExpectedFrontSize);
}

void FlowField::StartWave(Vec2 goal)
{
    goal_ = goal;
    // Never 0, which marks the nodes that no wave has seen.
    wave_ = wave_ % UINT16_MAX + 1;
    // What is left of an unfinished wave would carry times measured from the old goal.
    front_.clear();
    for (const int node : walls_.Nodes().SquareAt(goal).Nodes)
        if (IsOpen(node))
            Reach(node, glm::distance(walls_.Nodes().PlaceOf(node), goal));
}

void FlowField::Spread(int nodeBudget)
{
    for (; nodeBudget > 0 && IsSpreading(); --nodeBudget)
    {
        // With `greater` the heap keeps the smallest time on top, and pop_heap moves that entry to
        // the back.
        std::ranges::pop_heap(front_, std::greater{}, &FrontNode::Time);
        const int node = front_.back().Index;
        front_.pop_back();
        // A node reached at 5.0 and again at 4.6 is in the heap twice. The 4.6 settles it, and the
        // 5.0 is dropped here, though it still costs one of the budget.
        if (nodes_[node].SettledBy != wave_)
            Settle(node);
    }
}

Vec2 FlowField::DirectionAt(Vec2 point) const
{
    // Blends the arrows of the four nodes round the point. Opposite arrows can cancel out, which
    // also gives zero.
    const auto [corners, fraction] = walls_.Nodes().SquareAt(point);
    const Vec2 near = glm::mix(nodes_[corners[0]].Arrow, nodes_[corners[1]].Arrow, fraction.x);
    const Vec2 far = glm::mix(nodes_[corners[2]].Arrow, nodes_[corners[3]].Arrow, fraction.x);
    return NormalizedOrZero(glm::mix(near, far, fraction.y));
}

bool FlowField::IsOpen(int node) const
{
    // The lattice's margin is never passable, so an open node always has four neighbours.
    return walls_.AtNode(node) >= WallField::PassableDistance && nodes_[node].SettledBy != wave_;
}

std::pair<float, float> FlowField::Upwind(int node, int stride) const
{
    const auto settledTime = [this](const Node& neighbour) {
        return neighbour.SettledBy == wave_ ? neighbour.Time : Never;
    };
    const float before = settledTime(nodes_[node - stride]);
    const float after = settledTime(nodes_[node + stride]);
    return {std::min(before, after), before < after ? -1 : 1};
}

void FlowField::Reach(int node, float time)
{
    // Only an earlier time counts within one wave. A time left by another wave is overwritten,
    // whatever it is.
    if (nodes_[node].ReachedBy == wave_ && nodes_[node].Time <= time)
        return;
    nodes_[node].ReachedBy = wave_;
    nodes_[node].Time = time;
    front_.push_back({time, node});
    std::ranges::push_heap(front_, std::greater{}, &FrontNode::Time);
}

void FlowField::Estimate(int node)
{
    // The cost of one unit of way: 1 from 1.2 away from a wall, 1.3 at 0.6.
    const float crossing = 1 + SlowingAtWall * std::max(1 - walls_.AtNode(node) / ShunnedDistance, 0.0f);
    const float sideways = Upwind(node, 1).first;
    const float lengthways = Upwind(node, walls_.Nodes().Size.x).first;
    // Solves (t - a)² + (t - b)² = crossing² for the later root. With times 3 and 3.4 and a
    // crossing of 1, t is about 3.88. If one axis is still at Never, the lag is huge and the other
    // axis alone counts: 3 gives 4.
    const float lag = std::abs(sideways - lengthways);
    // The wave comes along one axis, or slantwise between both neighbours.
    Reach(node, lag >= crossing ? std::min(sideways, lengthways) + crossing
                                : (sideways + lengthways + std::sqrt(2 * crossing * crossing - lag * lag)) * 0.5f);
}

void FlowField::Settle(int node)
{
    const int row = walls_.Nodes().Size.x;
    const auto fallAlong = [&](int stride) {
        const auto [time, side] = Upwind(node, stride);
        return side * std::max(nodes_[node].Time - time, 0.0f);
    };
    nodes_[node].Arrow = NormalizedOrZero(Vec2(fallAlong(1), fallAlong(row)));
    // Must come before the neighbours' estimates, as Upwind counts settled nodes only.
    nodes_[node].SettledBy = wave_;

    for (const int neighbour : {node - 1, node + 1, node - row, node + row})
        if (IsOpen(neighbour))
            Estimate(neighbour);
}

} // namespace engine
