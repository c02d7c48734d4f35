#pragma once

#include "engine/navigation/WallField.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine
{

/// The way to one goal from everywhere, shared by the whole crowd. A wave spreads from the goal and leaves arrows that
/// point back along its course (the fast marching method).
///
/// A wave takes several steps, so none is costly. Ahead of it the arrows of the last wave still stand, and those lead
/// to the old goal, which the new wave covers first: the field is usable throughout.
class FlowField
{
public:
    /// `walls` must outlive the field.
    explicit FlowField(const WallField& walls);

    bool IsSpreading() const { return !front_.empty(); }
    /// Where the latest wave began.
    std::optional<Vec2> Goal() const { return goal_; }
    /// `goal` must be on the mesh.
    void StartWave(Vec2 goal);
    /// Carries the wave over at most this many nodes.
    void Spread(int nodeBudget);

    /// Of unit length, or zero where no wave has come.
    Vec2 DirectionAt(Vec2 point) const;

private:
    struct Node
    {
        Vec2 Arrow;
        /// When the wave arrives.
        float Time = 0;
        /// The last waves to estimate `Time`, and to settle it.
        std::uint16_t ReachedBy = 0;
        std::uint16_t SettledBy = 0;
    };

    struct FrontNode
    {
        float Time;
        int Index;
    };

    bool IsOpen(int node) const;
    /// The earlier settled time of the node's two neighbours along one axis, and on which side that neighbour is.
    std::pair<float, float> Upwind(int node, int stride) const;
    void Reach(int node, float time);
    void Estimate(int node);
    void Settle(int node);

    const WallField& walls_;
    std::vector<Node> nodes_;
    /// A heap with the earliest on top. A node is in it once for each time that its estimate fell.
    std::vector<FrontNode> front_;
    std::optional<Vec2> goal_;
    std::uint16_t wave_ = 0;
};

} // namespace engine
