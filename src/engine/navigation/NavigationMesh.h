#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/core/Math.h"
#include "engine/physics/Shape.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class dtNavMesh;

namespace engine
{

/// Where the middle of a walker can be, on the level ground at y = 0. For the main thread only.
class NavigationMesh
{
public:
    /// The mesh ends about this far from every blocker and from the rim of the ground.
    static constexpr float WallMargin = 1.2f;

    /// The mesh over the footprints of the `ground` boxes and round the `blockers`, as bytes for the constructor.
    static std::string Build(std::span<const Shape> ground, std::span<const Shape> blockers);
    static NavigationMesh Load(const std::string& path);

    explicit NavigationMesh(std::string_view bytes);
    NavigationMesh(NavigationMesh&&) noexcept;
    ~NavigationMesh();

    /// A point on the mesh with the polygon under it, from which a walk goes on without looking for it again.
    struct Place
    {
        std::uint64_t Polygon = 0;
        Vec3 Point;
    };

    /// None when the mesh is nowhere near.
    std::optional<Vec3> ClosestPoint(Vec3 point) const;
    std::optional<Place> Locate(Vec3 point) const;
    /// Where a short walk ends that slides along the walls in its way.
    Vec3 Slide(Vec3 from, Vec3 to) const;
    Place Slide(const Place& from, Vec3 to) const;
    /// The corners of the shortest way, both ends included; empty when there is none. It knows no NavigationObstacle.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

    Bounds Extent() const;
    /// Visits the corners of each convex polygon, as (x, z).
    void ForEachPolygon(const FunctionRef<void(std::span<const Vec2>)>& visit) const;
    /// Visits the ends of each edge with no polygon beyond it, as (x, z).
    void ForEachWall(const FunctionRef<void(Vec2, Vec2)>& visit) const;
    dtNavMesh& Native() const;

private:
    struct Detour;

    std::unique_ptr<Detour> detour_;
};

} // namespace engine
