/*
 * Samples the signed distance to the mesh's rim at the nodes of a lattice once, in the
 * constructor, and answers from those numbers alone. Between nodes At blends the four round the
 * point, and IsClearBetween strides along a line by what At tells it.
 */
#include "engine/navigation/WallField.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

/// A point on an edge counts, so that none falls between two polygons.
bool Contains(std::span<const Vec2> polygon, Vec2 point)
{
    constexpr float Tolerance = 1e-3f;
    Vec2 start = polygon.back();
    for (const Vec2& end : polygon)
    {
        // Points inside only for corners in one winding: an edge towards +x has its inside towards
        // -y.
        const Vec2 inward(end.y - start.y, start.x - end.x);
        if (glm::dot(point - start, inward) < -Tolerance)
            return false;
        start = end;
    }
    return true;
}

} // namespace

WallField::WallField(const NavigationMesh& mesh)
    : lattice_(Lattice::Covering(mesh.Extent(), Range)), distances_(lattice_.NodeCount(), -Range)
{
    // The walls come first and leave every distance negative; the polygons then turn the sign of
    // the nodes on the mesh. A node that no wall comes near keeps -Range, and so becomes Range
    // inside.
    mesh.ForEachWall([this](Vec2 start, Vec2 end) { MeasureFromWall(start, end); });
    mesh.ForEachPolygon([this](std::span<const Vec2> polygon) { MarkInside(polygon); });
}

WallField::Sample WallField::At(Vec2 point) const
{
    const auto [nodes, fraction] = lattice_.SquareAt(point);
    const Vec2 left(distances_[nodes[0]], distances_[nodes[2]]);
    const Vec2 rise = Vec2(distances_[nodes[1]], distances_[nodes[3]]) - left;
    const Vec2 nearAndFar = left + rise * fraction.x;
    return {glm::mix(nearAndFar.x, nearAndFar.y, fraction.y),
            {glm::mix(rise.x, rise.y, fraction.y), nearAndFar.y - nearAndFar.x}};
}

bool WallField::IsClearBetween(Vec2 from, Vec2 to) const
{
    constexpr float ShortestStride = 0.5f;
    const Vec2 direction = NormalizedOrZero(to - from);
    const float length = glm::distance(from, to);
    // The room at a point is also how far the way on from it stays passable, so a distance of 1.7
    // allows a stride of 2. Neither end is sampled, and a way no longer than ShortestStride counts
    // as clear.
    for (float along = ShortestStride; along < length;)
    {
        const float room = At(from + direction * along).Distance - PassableDistance;
        if (room < 0)
            return false;
        along += std::max(room, ShortestStride);
    }
    return true;
}

void WallField::MeasureFromWall(Vec2 start, Vec2 end)
{
    const Vec2 span = end - start;
    lattice_.ForEachNode(glm::min(start, end) - Range, glm::max(start, end) + Range, [&](int node, Vec2 place) {
        const float along = std::clamp(glm::dot(place - start, span) / LengthSquared(span), 0.0f, 1.0f);
        // Distances are negative here, so the greatest is that of the nearest wall.
        distances_[node] = std::max(distances_[node], -glm::distance(place, start + span * along));
    });
}

void WallField::MarkInside(std::span<const Vec2> polygon)
{
    Vec2 min = polygon.front();
    Vec2 max = min;
    for (const Vec2& corner : polygon)
    {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    lattice_.ForEachNode(min, max, [&](int node, Vec2 place) {
        if (Contains(polygon, place))
            distances_[node] = std::abs(distances_[node]);
    });
}

} // namespace engine
