/*
 * Joins the static meshes into one vertex and index list in world space, and keeps a copy of its
 * input to tell whether the next one needs a new merge.
 */
#include "engine/render/MergedScenery.h"

#include <algorithm>

namespace engine
{
namespace
{

// Compares just what the merged mesh depends on. The draw order is left out, as its nearness
// changes with every camera move and would force a merge each time.
bool LookAlike(const MeshDraw& a, const MeshDraw& b)
{
    return a.Model == b.Model && a.World == b.World && a.Tint == b.Tint;
}

} // namespace

bool MergedScenery::Update(std::span<const MeshDraw> meshes)
{
    // The order of the meshes counts too: the same ones in another order are merged anew.
    if (std::ranges::equal(meshes, merged_, LookAlike))
        return false;
    merged_.assign(meshes.begin(), meshes.end());
    shape_.Vertices.clear();
    shape_.Indices.clear();
    for (const MeshDraw& mesh : meshes)
        Append(mesh);
    return true;
}

void MergedScenery::Append(const MeshDraw& mesh)
{
    const Mesh& source = mesh.Model->Shape;
    const auto firstVertex = static_cast<std::uint32_t>(shape_.Vertices.size());
    const std::size_t firstIndex = shape_.Indices.size();
    shape_.Vertices.insert(shape_.Vertices.end(), source.Vertices.begin(), source.Vertices.end());
    shape_.Indices.insert(shape_.Indices.end(), source.Indices.begin(), source.Indices.end());
    // Indices count from the start of their own mesh: after 10 earlier vertices, index 0 must
    // become 10.
    for (std::uint32_t& index : std::span(shape_.Indices).subspan(firstIndex))
        index += firstVertex;

    const glm::mat3 axes(mesh.World);
    // The axes without their scale, so that turning a normal does not stretch it.
    const glm::mat3 turn(NormalizedOrZero(axes[0]), NormalizedOrZero(axes[1]), NormalizedOrZero(axes[2]));
    const Vec3 origin(mesh.World[3]);
    const Vec3 tint(mesh.Tint.ToVector());
    for (Vertex& vertex : std::span(shape_.Vertices).subspan(firstVertex))
    {
        vertex.Position = axes * vertex.Position + origin;
        // Clamped because rounding may carry a component slightly past the limit.
        vertex.Normal = glm::clamp(turn * Vec3(vertex.Normal), -Vertex::NormalLength, Vertex::NormalLength);
        vertex.Color = glm::clamp(Vec3(vertex.Color) * tint, 0.0f, FullByte);
    }
}

} // namespace engine
