#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstddef>

namespace engine
{

/// Nodes one unit apart over a rectangle of the map, numbered row by row.
struct Lattice
{
    /// The four nodes round a point, and where the point lies between them.
    struct Square
    {
        /// Near left, near right, far left, far right.
        std::array<int, 4> Nodes;
        Vec2 Fraction;
    };

    Vec2 Origin;
    glm::ivec2 Size;

    static Lattice Covering(const Bounds& area, float margin)
    {
        return {ToMap(area.Min) - margin, glm::ivec2(ToMap(area.Size()) + 2 * margin) + 2};
    }

    std::size_t NodeCount() const { return static_cast<std::size_t>(Size.x) * Size.y; }
    Vec2 PlaceOf(int node) const { return Origin + Vec2(node % Size.x, node / Size.x); }

    /// For a point beyond the lattice, the nearest square.
    Square SquareAt(Vec2 point) const
    {
        const Vec2 inside = glm::clamp(point - Origin, Vec2(0), Vec2(Size - 1));
        const glm::ivec2 corner = glm::clamp(glm::ivec2(inside), glm::ivec2(0), Size - 2);
        const int node = corner.y * Size.x + corner.x;
        return {{node, node + 1, node + Size.x, node + Size.x + 1}, inside - Vec2(corner)};
    }

    /// Calls `visit(node, place)` for the nodes from `min` to `max`, and a few beside them.
    template <class Visitor>
    void ForEachNode(Vec2 min, Vec2 max, Visitor&& visit) const
    {
        const glm::ivec2 first = glm::max(glm::ivec2(min - Origin), 0);
        const glm::ivec2 last = glm::min(glm::ivec2(max - Origin), Size - 1);
        for (int row = first.y; row <= last.y; ++row)
            for (int column = first.x; column <= last.x; ++column)
                visit(row * Size.x + column, Origin + Vec2(column, row));
    }
};

} // namespace engine
