#include "engine/core/DataError.h"
#include "engine/navigation/NavigationMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <optional>

namespace engine
{
namespace
{

constexpr float CellSize = 0.4f;
/// The ground is flat, so a single layer of cells is enough and their height hardly matters.
constexpr float CellHeight = 1;
constexpr int HeadroomCells = 3;
constexpr int ClimbCells = 1;
/// How far a wall of the mesh may stray from the cells that it outlines.
constexpr float OutlineErrorCells = 1.1f;
/// Long thin polygons mislead the path search.
constexpr int LongestWallCells = 30;
constexpr int SmallestIslandCells = 64;
constexpr int MergedRegionCells = 400;
/// A gate's cells are of this area and its number after; the open ground is RC_WALKABLE_AREA.
constexpr unsigned char FirstGateArea = 1;

void Check(bool hasSucceeded, const std::string& step)
{
    if (!hasSucceeded)
        throw DataError("the navigation mesh can't be built: " + step + " failed");
}

Bounds ExtentOf(std::span<const Shape> ground)
{
    Bounds extent = ground.front().Extent();
    for (const Shape& box : ground)
        extent = extent.Joined(box.Extent());
    return {Flattened(extent.Min) - CellHeight, Flattened(extent.Max) + CellHeight};
}

void RasteriseFootprint(rcContext& context, const Shape& box, rcHeightfield& field)
{
    const auto corner = [&](float x, float z) {
        return Flattened(box.Center + box.Rotation * (box.HalfSize * Vec3(x, 0, z)));
    };
    const std::array corners{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
    for (const int last : {2, 3})
        Check(rcRasterizeTriangle(&context, &corners[0].x, &corners[last - 1].x, &corners[last].x, RC_WALKABLE_AREA,
                                  field),
              "rasterising");
}

void RasteriseGround(rcContext& context, std::span<const Shape> ground, rcCompactHeightfield& cells)
{
    const Bounds extent = ExtentOf(ground);
    int columns = 0;
    int rows = 0;
    rcCalcGridSize(&extent.Min.x, &extent.Max.x, CellSize, &columns, &rows);
    rcHeightfield field;
    Check(rcCreateHeightfield(&context, field, columns, rows, &extent.Min.x, &extent.Max.x, CellSize, CellHeight),
          "making the height field");
    for (const Shape& box : ground)
        RasteriseFootprint(context, box, field);
    Check(rcBuildCompactHeightfield(&context, HeadroomCells, ClimbCells, field, cells), "compacting");
}

/// Gives `area` to each open cell that has some of the shape above it, grown by `reach` along the ground.
void Mark(const Shape& shape, float reach, unsigned char area, rcCompactHeightfield& cells)
{
    const Bounds extent = shape.Extent();
    const Vec2 origin(cells.bmin[0], cells.bmin[2]);
    const glm::ivec2 first = glm::max(glm::ivec2((ToMap(extent.Min) - reach - origin) / CellSize), 0);
    const glm::ivec2 last = glm::min(glm::ivec2((ToMap(extent.Max) + reach - origin) / CellSize),
                                     glm::ivec2(cells.width, cells.height) - 1);

    Shape column{shape.Center, {}, {0, extent.Size().y * 0.5f, 0}, CellSize * 0.5f + reach};
    for (int row = first.y; row <= last.y; ++row)
        for (int across = first.x; across <= last.x; ++across)
        {
            const rcCompactCell& cell = cells.cells[row * cells.width + across];
            column.Center = FromMap(origin + (Vec2(across, row) + 0.5f) * CellSize) + WorldUp * shape.Center.y;
            if (cell.count > 0 && cells.areas[cell.index] != RC_NULL_AREA && shape.Overlaps(column))
                std::fill_n(cells.areas + cell.index, cell.count, area);
        }
}

/// Closes each cell that has some of the blocker above it. Unlike rasterising its faces, this leaves no floor inside.
void CutOut(const Shape& blocker, rcCompactHeightfield& cells)
{
    Mark(blocker, 0, RC_NULL_AREA, cells);
}

/// The gate's cells, and those within the wall margin of it, become polygons of its own, so that a walk that leaves
/// them out stops where it would stop at a wall in the gate's place. A gate as deep as the walls beside it, or deeper,
/// keeps their outline straight: a shallower one steps it where the two meet.
void MarkGates(std::span<const Shape> gates, rcCompactHeightfield& cells)
{
    if (gates.size() > NavigationMesh::MostGates)
        throw DataError("the navigation mesh can't be built: it has more than " +
                        std::to_string(NavigationMesh::MostGates) + " gates");
    for (std::size_t gate = 0; gate < gates.size(); ++gate)
        Mark(gates[gate], NavigationMesh::WallMargin, static_cast<unsigned char>(FirstGateArea + gate), cells);
}

/// Round the footprint, a little wider than the mesh's hole round it, which the cells may make larger.
std::optional<NavigationMesh::Post> PostOf(const Shape& blocker)
{
    const Vec2 halfSize = Vec2(blocker.HalfSize.x, blocker.HalfSize.z) + blocker.Radius;
    if (std::max(halfSize.x, halfSize.y) * 2 > NavigationMesh::WidestPost)
        return std::nullopt;
    return NavigationMesh::Post{Flattened(blocker.Center),
                                glm::length(halfSize) + NavigationMesh::WallMargin + CellSize};
}

NavigationMesh::GateSet FlagsOf(unsigned char area)
{
    if (area == RC_WALKABLE_AREA)
        return NavigationMesh::WalkableFlag;
    return static_cast<NavigationMesh::GateSet>(NavigationMesh::WalkableFlag | (1u << (1 + area - FirstGateArea)));
}

void TracePolygons(rcContext& context, rcCompactHeightfield& cells, rcPolyMesh& mesh)
{
    Check(rcErodeWalkableArea(&context, RoundToInt(NavigationMesh::WallMargin / CellSize), cells), "eroding");
    Check(rcBuildDistanceField(&context, cells), "measuring distances");
    Check(rcBuildRegions(&context, cells, 0, SmallestIslandCells, MergedRegionCells), "finding regions");
    rcContourSet outlines;
    Check(rcBuildContours(&context, cells, OutlineErrorCells, LongestWallCells, outlines), "outlining");
    Check(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, mesh), "making polygons");
    if (mesh.npolys == 0)
        throw DataError("the navigation mesh can't be built: there is no room to walk");
}

std::string Pack(rcPolyMesh& mesh)
{
    // Down to y = 0 exactly, from the top of a cell.
    for (int vertex = 0; vertex < mesh.nverts; ++vertex)
        mesh.verts[vertex * 3 + 1] = 0;
    for (int polygon = 0; polygon < mesh.npolys; ++polygon)
        mesh.flags[polygon] = FlagsOf(mesh.areas[polygon]);

    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.bmin[1] = 0;
    params.walkableHeight = HeadroomCells * CellHeight;
    params.walkableRadius = NavigationMesh::WallMargin;
    params.walkableClimb = ClimbCells * CellHeight;
    params.cs = CellSize;
    params.ch = CellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size), "packing");
    std::string bytes(data, data + size);
    dtFree(data);
    return bytes;
}

} // namespace

std::string NavigationMesh::Build(std::span<const Shape> ground, std::span<const Shape> blockers,
                                  std::span<const Shape> gates)
{
    if (ground.empty())
        throw DataError("the navigation mesh can't be built: there is no ground");
    rcContext context(false);
    rcCompactHeightfield cells;
    RasteriseGround(context, ground, cells);
    for (const Shape& blocker : blockers)
        CutOut(blocker, cells);
    MarkGates(gates, cells);
    rcPolyMesh mesh;
    TracePolygons(context, cells, mesh);
    std::vector<Post> posts;
    for (const Shape& blocker : blockers)
        if (const std::optional<Post> post = PostOf(blocker))
            posts.push_back(*post);
    return WritePosts(posts) + Pack(mesh);
}

} // namespace engine
