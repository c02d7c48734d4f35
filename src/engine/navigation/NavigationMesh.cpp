/*
 * Wraps a Detour mesh and its query object, read from a file that starts with a list of posts.
 * Most queries first locate the polygon nearest to a point, then let Detour walk, cast or search
 * from there, with closed gates left out by a filter. Heights are dropped when points are located
 * and compared, so the mesh is treated as a flat map. The query object and the filter are shared
 * by all calls, so queries mustn't overlap.
 */
#include "engine/navigation/NavigationMesh.h"

#include "engine/core/DataError.h"
#include "engine/storage/SealedFile.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <cfloat>
#include <cstring>

namespace engine
{
namespace
{

constexpr int MostSearchNodes = 8192;
// A longer corridor is cut off here, and FindPath then reports no way.
constexpr int MostPathPolygons = 2048;
/// Half sizes of the boxes in which a point's polygon is sought, in turn.
constexpr std::array SearchReaches{0.5f, 8.0f, 40.0f};

// The remainder lets a caller ask for the corner after the last, which is the first again.
// Vertices are x, y, z, and the height is left out.
Vec2 CornerOf(const dtMeshTile& tile, const dtPoly& polygon, int corner)
{
    const float* vertex = &tile.verts[static_cast<std::ptrdiff_t>(polygon.verts[corner % polygon.vertCount]) * 3];
    return {vertex[0], vertex[2]};
}

/// The file begins with the posts, as a count and then each one's x, z and radius; the rest is Detour's.
std::string_view ReadPosts(std::string_view bytes, std::vector<NavigationMesh::Post>& posts)
{
    std::uint32_t count = 0;
    if (bytes.size() < sizeof(count))
        throw DataError("this is no navigation mesh");
    std::memcpy(&count, bytes.data(), sizeof(count));
    bytes.remove_prefix(sizeof(count));
    constexpr std::size_t PostSize = 3 * sizeof(float);
    // Dividing avoids an overflow from a huge count. With 30 bytes left there is room for 2 posts,
    // so a count of 3 is refused before the loop reads past the end.
    if (bytes.size() / PostSize < count)
        throw DataError("this is no navigation mesh");
    for (std::uint32_t post = 0; post < count; ++post)
    {
        std::array<float, 3> fields{};
        // Copied, as the bytes needn't be aligned for floats.
        std::memcpy(fields.data(), bytes.data(), PostSize);
        bytes.remove_prefix(PostSize);
        posts.push_back({{fields[0], 0, fields[1]}, fields[2]});
    }
    return bytes;
}

} // namespace

// Must match ReadPosts field by field: 2 posts take 4 + 2 * 12 = 28 bytes, in the machine's own
// byte order.
std::string NavigationMesh::WritePosts(std::span<const Post> posts)
{
    const auto count = static_cast<std::uint32_t>(posts.size());
    std::string bytes(reinterpret_cast<const char*>(&count), sizeof(count));
    for (const Post& post : posts)
    {
        const std::array fields{post.Center.x, post.Center.z, post.Radius};
        bytes.append(reinterpret_cast<const char*>(fields.data()), sizeof(fields));
    }
    return bytes;
}

struct NavigationMesh::Detour
{
    struct Place
    {
        dtPolyRef Polygon = 0;
        Vec3 Point;
    };

    std::optional<Place> Locate(Vec3 point, GateSet closed = 0) const
    {
        const Vec3 center = Flattened(point);
        // A small box keeps the usual search cheap, and the wider ones serve points off the mesh.
        // The polygon stays 0 when a box finds none, and if all fail the caller gets nothing.
        for (const float reach : SearchReaches)
        {
            const Vec3 halfSize(reach);
            Place place;
            Query.findNearestPoly(&center.x, &halfSize.x, &FilterFor(closed), &place.Polygon, &place.Point.x);
            if (place.Polygon != 0)
                return place;
        }
        return std::nullopt;
    }

    const dtQueryFilter& FilterFor(GateSet closed) const
    {
        // Excludes polygons that carry any of these flags. The filter is one shared object, so the
        // next call changes what an earlier reference sees.
        Filter.setExcludeFlags(closed);
        return Filter;
    }

    /// The whole mesh is one tile.
    const dtMeshTile& Tile() const { return *Mesh.getTile(0); }
    std::span<const dtPoly> Polygons() const { return {Tile().polys, Tile().polys + Tile().header->polyCount}; }

    /// The mesh lives in these.
    std::vector<unsigned char> Bytes;
    // Declared after Bytes and before Query, so that it is destroyed before the bytes it points
    // into and after the query that points to it.
    dtNavMesh Mesh;
    dtNavMeshQuery Query;
    /// Set for each query: the mesh serves the main thread only.
    mutable dtQueryFilter Filter;
    std::vector<Post> Posts;
};

NavigationMesh NavigationMesh::Load(const std::string& path)
{
    return NavigationMesh(ReadSealedAsset(path));
}

NavigationMesh::NavigationMesh(std::string_view bytes) : detour_(std::make_unique<Detour>())
{
    bytes = ReadPosts(bytes, detour_->Posts);
    detour_->Bytes.assign(bytes.begin(), bytes.end());
    // The size is checked first because init reads the header. Init keeps pointers into Bytes
    // instead of copying, and the flag 0 leaves ownership with the vector, which mustn't be
    // resized from then on.
    if (bytes.size() < sizeof(dtMeshHeader) ||
        dtStatusFailed(detour_->Mesh.init(detour_->Bytes.data(), static_cast<int>(bytes.size()), 0)) ||
        dtStatusFailed(detour_->Query.init(&detour_->Mesh, MostSearchNodes)))
        throw DataError("this is no navigation mesh");
}

// Defaulted here, where Detour is a complete type. A move hands over only the pointer, so the
// addresses that Mesh and Query hold stay good.
NavigationMesh::NavigationMesh(NavigationMesh&&) noexcept = default;
NavigationMesh::~NavigationMesh() = default;

std::optional<Vec3> NavigationMesh::ClosestPoint(Vec3 point) const
{
    const std::optional<Detour::Place> place = detour_->Locate(point);
    return place ? std::optional(place->Point) : std::nullopt;
}

std::optional<NavigationMesh::Place> NavigationMesh::Locate(Vec3 point, GateSet closed) const
{
    const std::optional<Detour::Place> place = detour_->Locate(point, closed);
    return place ? std::optional(Place{place->Polygon, place->Point}) : std::nullopt;
}

Vec3 NavigationMesh::Slide(Vec3 from, Vec3 to) const
{
    const std::optional<Place> start = Locate(from);
    return start ? Flattened(Slide(*start, to).Point) : from;
}

NavigationMesh::Place NavigationMesh::Slide(const Place& from, Vec3 to, GateSet closed) const
{
    Place end = from;
    std::array<dtPolyRef, 16> crossed{};
    int crossedCount = 0;
    detour_->Query.moveAlongSurface(static_cast<dtPolyRef>(from.Polygon), &from.Point.x, &to.x,
                                    &detour_->FilterFor(closed), &end.Point.x, crossed.data(), &crossedCount,
                                    crossed.size());
    // The walk ends in the last polygon that it crossed.
    if (crossedCount > 0)
        end.Polygon = crossed[crossedCount - 1];
    // It ends at the nearest place to `to` that it can reach, and `from` is one. Where `to` lies just across a corner
    // of the polygons that the search reached, it can come back from a wall far off: then `to` is found on its own,
    // or the walk goes nowhere.
    constexpr float Rounding = 1e-3f;
    // If `from` is 0.3 from `to`, an end 0.8 away is rejected and one 0.2 away is kept. The
    // rounding lets a walk that gains nothing pass.
    if (glm::distance(Flattened(end.Point), Flattened(to)) >
        glm::distance(Flattened(from.Point), Flattened(to)) + Rounding)
    {
        const std::optional<Detour::Place> found = detour_->Locate(to, closed);
        // Locate gives the nearest point on the mesh even for a place outside it, so only a match
        // with `to` shows that `to` itself is on the mesh.
        const bool isOnMesh = found && glm::distance(Flattened(found->Point), Flattened(to)) < Rounding;
        return isOnMesh ? Place{found->Polygon, found->Point} : from;
    }
    return end;
}

std::optional<NavigationMesh::Hit> NavigationMesh::Raycast(const Place& from, Vec3 to, GateSet closed) const
{
    float share = FLT_MAX;
    Hit hit;
    std::array<dtPolyRef, 32> crossed{};
    int crossedCount = 0;
    detour_->Query.raycast(static_cast<dtPolyRef>(from.Polygon), &from.Point.x, &to.x, &detour_->FilterFor(closed),
                           &share, &hit.Normal.x, crossed.data(), &crossedCount, crossed.size());
    // Detour gives the hit as a share of the way, and FLT_MAX if the ray meets no wall. A share of
    // 0.25 on a way of 8 is a hit at distance 2.
    if (share > 1)
        return std::nullopt;
    hit.Distance = share * glm::length(Flattened(to - from.Point));
    return hit;
}

std::vector<Vec3> NavigationMesh::FindPath(Vec3 from, Vec3 to, GateSet closed) const
{
    const std::optional<Detour::Place> start = detour_->Locate(from, closed);
    const std::optional<Detour::Place> end = detour_->Locate(to, closed);
    if (!start || !end)
        return {};

    std::array<dtPolyRef, MostPathPolygons> corridor{};
    int length = 0;
    detour_->Query.findPath(start->Polygon, end->Polygon, &start->Point.x, &end->Point.x, &detour_->FilterFor(closed),
                            corridor.data(), &length, MostPathPolygons);
    // When the end can't be reached, Detour returns a way to the nearest polygon it found. Such a
    // partial way counts as none.
    if (length == 0 || corridor[length - 1] != end->Polygon)
        return {};

    // The way bends at most once at each shared edge. Three polygons share two edges, so start,
    // end and bends make at most 4 points, and there is room for 5.
    std::vector<Vec3> corners(length + 2);
    int cornerCount = 0;
    detour_->Query.findStraightPath(&start->Point.x, &end->Point.x, corridor.data(), length, &corners[0].x, nullptr,
                                    nullptr, &cornerCount, length + 2);
    corners.resize(cornerCount);
    return corners;
}

NavigationMesh::GateSet NavigationMesh::GateAt(Vec3 point) const
{
    // Located with no gate closed, so that gate polygons are found too. The result is 0 both off
    // the mesh and on ground without a gate.
    const std::optional<Detour::Place> place = detour_->Locate(point);
    if (!place)
        return 0;
    unsigned short flags = 0;
    detour_->Mesh.getPolyFlags(place->Polygon, &flags);
    return static_cast<GateSet>(flags & ~WalkableFlag);
}

std::span<const NavigationMesh::Post> NavigationMesh::Posts() const
{
    return detour_->Posts;
}

Bounds NavigationMesh::Extent() const
{
    const dtMeshHeader& header = *detour_->Tile().header;
    return {{header.bmin[0], 0, header.bmin[2]}, {header.bmax[0], 0, header.bmax[2]}};
}

void NavigationMesh::ForEachPolygon(const FunctionRef<void(std::span<const Vec2>)>& visit) const
{
    // Reused for each polygon, so the span is valid only during the visit.
    std::array<Vec2, DT_VERTS_PER_POLYGON> corners;
    for (const dtPoly& polygon : detour_->Polygons())
    {
        for (int corner = 0; corner < polygon.vertCount; ++corner)
            corners[corner] = CornerOf(detour_->Tile(), polygon, corner);
        visit(std::span(corners).first(polygon.vertCount));
    }
}

void NavigationMesh::ForEachWall(const FunctionRef<void(Vec2, Vec2)>& visit) const
{
    // Detour marks an edge without a neighbour by 0. The edge between ground and a gate has one,
    // so a closed gate is no wall here.
    for (const dtPoly& polygon : detour_->Polygons())
        for (int edge = 0; edge < polygon.vertCount; ++edge)
            if (polygon.neis[edge] == 0)
                visit(CornerOf(detour_->Tile(), polygon, edge), CornerOf(detour_->Tile(), polygon, edge + 1));
}

dtNavMesh& NavigationMesh::Native() const
{
    return detour_->Mesh;
}

} // namespace engine
