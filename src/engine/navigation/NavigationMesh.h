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
    /// A blocker no wider than this along either side is a post, which a walker slips round: about a squad's width.
    static constexpr float WidestPost = 2.5f;

    /// A set of gates, a bit each: the polygons under a gate and within WallMargin of it are its own.
    using GateSet = std::uint16_t;
    static constexpr int MostGates = 15;
    /// Every polygon has this flag; a gate's polygons have their gate's bit besides.
    static constexpr GateSet WalkableFlag = 1;

    /// The round footprint of a post's hole in the mesh, about as large as the hole.
    struct Post
    {
        Vec3 Center;
        float Radius = 0;
    };

    /// The mesh over the footprints of the `ground` boxes, round the `blockers` and with polygons of their own under
    /// each of the `gates`, as bytes for the constructor.
    static std::string Build(std::span<const Shape> ground, std::span<const Shape> blockers,
                             std::span<const Shape> gates = {});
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

    /// Where a straight walk meets a wall.
    struct Hit
    {
        /// From the start, along the ground.
        float Distance = 0;
        /// Of length 1, out of the wall.
        Vec3 Normal;
    };

    /// None when the mesh is nowhere near. The `closed` gates' polygons count as off the mesh.
    std::optional<Vec3> ClosestPoint(Vec3 point) const;
    std::optional<Place> Locate(Vec3 point, GateSet closed = 0) const;
    /// Where a short walk ends that slides along the walls in its way.
    Vec3 Slide(Vec3 from, Vec3 to) const;
    Place Slide(const Place& from, Vec3 to, GateSet closed = 0) const;
    /// The first wall on the straight way from `from` to `to`; none when the way is clear.
    std::optional<Hit> Raycast(const Place& from, Vec3 to, GateSet closed = 0) const;
    /// The corners of the shortest way, both ends included; empty when there is none.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to, GateSet closed = 0) const;
    /// The gate whose polygons are under `point`; none there, an empty set.
    GateSet GateAt(Vec3 point) const;
    /// The blockers that are posts: lamps, bollards, a hydrant. What is wider is a wall.
    std::span<const Post> Posts() const;

    Bounds Extent() const;
    /// Visits the corners of each convex polygon, as (x, z).
    void ForEachPolygon(const FunctionRef<void(std::span<const Vec2>)>& visit) const;
    /// Visits the ends of each edge with no polygon beyond it, as (x, z).
    void ForEachWall(const FunctionRef<void(Vec2, Vec2)>& visit) const;
    dtNavMesh& Native() const;

private:
    struct Detour;

    static std::string WritePosts(std::span<const Post> posts);

    std::unique_ptr<Detour> detour_;
};

} // namespace engine
