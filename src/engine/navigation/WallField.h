#pragma once

#include "engine/navigation/Lattice.h"
#include "engine/navigation/NavigationMesh.h"

#include <vector>

namespace engine
{

/// How far each place is from the rim of a navigation mesh: positive on the mesh, negative off it. It answers in a few
/// operations and from any thread, which the mesh itself can't.
class WallField
{
public:
    /// Greater distances count as this.
    static constexpr float Range = 3;
    /// The crowd's ways may lead this far off the mesh, so that no lane of the mesh is too narrow for the lattice.
    static constexpr float PassableDistance = -0.3f;

    struct Sample
    {
        float Distance;
        /// Away from the walls. Shorter than 1 where two of them compete.
        Vec2 Gradient;
    };

    explicit WallField(const NavigationMesh& mesh);

    const Lattice& Nodes() const { return lattice_; }
    float AtNode(int node) const { return distances_[node]; }
    Sample At(Vec2 point) const;
    /// Whether the straight way is passable.
    bool IsClearBetween(Vec2 from, Vec2 to) const;

private:
    void MeasureFromWall(Vec2 start, Vec2 end);
    void MarkInside(std::span<const Vec2> polygon);

    Lattice lattice_;
    std::vector<float> distances_;
};

} // namespace engine
