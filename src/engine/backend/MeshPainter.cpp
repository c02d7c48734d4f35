/*
 * Packs the joint matrices and tints of a frame's meshes into one texture, where each draw call
 * finds its own by index. Prepare fills it, and the paint methods walk the same lists in the same
 * order to find the entries again, so the lists must not change in between. PaintTransparent also
 * relies on the uniforms that PaintOpaque has set, so the calls go Prepare, PaintOpaque,
 * PaintTransparent.
 */
#include "engine/backend/MeshPainter.h"

#include <algorithm>
#include <bit>

namespace engine
{
namespace
{

// As in instance.vert.
constexpr int JointsPerRow = 64;
// Three matrix rows and a tint, of four floats each, as in JointEntry.
constexpr int TexelsPerJoint = 4;

gl::Geometry EmptyGeometry()
{
    return {sizeof(Vertex),
            {{gl::Attribute::Floats, 3, offsetof(Vertex, Position)},
             {gl::Attribute::SignedBytes, 4, offsetof(Vertex, Normal)},
             {gl::Attribute::Fractions, 4, offsetof(Vertex, Color)}}};
}

void Upload(const Mesh& mesh, gl::Geometry& geometry)
{
    geometry.SetVertices(std::as_bytes(std::span(mesh.Vertices)));
    geometry.SetIndices(mesh.Indices);
}

/// A model without a skeleton counts as one joint.
int JointCount(const Model& model)
{
    return std::max(static_cast<int>(model.Rig.Joints.size()), 1);
}

void Use(const gl::Program& program, const DrawList& list)
{
    const Atmosphere& air = list.Air;
    program.Use();
    program.Set("viewProjection", list.ViewProjection);
    program.Set("toSun", -air.SunDirection);
    program.Set("sunLight", Vec3(air.SunLight.ToVector()));
    program.Set("skyLight", Vec3(air.SkyLight.ToVector()));
    program.Set("groundLight", Vec3(air.GroundLight.ToVector()));
    // Towards the camera's side, kept level. A view straight down leaves no level part, and the
    // direction is then zero.
    program.Set("toFill", NormalizedOrZero(Flattened(list.CameraRotation * -WorldForward)));
    program.Set("fillLight", Vec3(air.FillLight.ToVector()));
    program.Set("fogRange", Vec2(air.FogStart, air.FogEnd));
    program.Set("fogColor", Vec3(air.HorizonColor.ToVector()));
    program.Set("opacity", 1.0f);
}

} // namespace

MeshPainter::MeshPainter() : sceneryGeometry_(EmptyGeometry()) {}

void MeshPainter::Prepare(const DrawList& list)
{
    if (scenery_.Update(list.Scenery))
        Upload(scenery_.Shape(), sceneryGeometry_);

    joints_.clear();
    for (const MeshDraw& mesh : list.Opaque)
        AddJoints(mesh);
    firstTransparentJoint_ = static_cast<int>(joints_.size());
    for (const MeshDraw& mesh : list.Transparent)
        AddJoints(mesh);
    if (!joints_.empty())
        UploadJoints();
}

void MeshPainter::PaintOpaque(const DrawList& list)
{
    gl::SetState(gl::Blend::Replace, gl::Depth::TestAndWrite, true);
    Use(instanceProgram_, list);
    int firstJoint = 0;
    for (auto first = list.Opaque.begin(); first != list.Opaque.end();)
    {
        const Model& model = *first->Model;
        // A binary search for the end of this model's run, which needs the list sorted by model
        // address. Three copies of a model with 20 joints then move firstJoint on by 60.
        const auto end = std::ranges::upper_bound(list.Opaque, &model, {}, &MeshDraw::Model);
        const auto count = static_cast<int>(end - first);
        PaintInstances(model, firstJoint, count);
        firstJoint += count * JointCount(model);
        first = end;
    }

    Use(sceneryProgram_, list);
    sceneryGeometry_.DrawIndices(0, scenery_.Shape().Indices.size());
}

void MeshPainter::PaintTransparent(const DrawList& list)
{
    instanceProgram_.Use();
    int firstJoint = firstTransparentJoint_;
    for (const MeshDraw& mesh : list.Transparent)
    {
        instanceProgram_.Set("opacity", mesh.Tint.A);
        // The first pass writes only depth and the second blends colour against it, so whatever
        // lies behind the mesh's nearest surface drops out.
        gl::SetState(gl::Blend::DepthOnly, gl::Depth::TestAndWrite, true);
        PaintInstances(*mesh.Model, firstJoint, 1);
        gl::SetState(gl::Blend::Premultiplied, gl::Depth::Test, true);
        PaintInstances(*mesh.Model, firstJoint, 1);
        firstJoint += JointCount(*mesh.Model);
    }
}

void MeshPainter::AddJoints(const MeshDraw& mesh)
{
    // Starts from the world matrix, so that an entry which Skin leaves alone still places the
    // mesh.
    matrices_.assign(JointCount(*mesh.Model), mesh.World);
    mesh.Model->Rig.Skin(mesh.Pose, mesh.World, matrices_);
    // The last row of an affine matrix is 0, 0, 0, 1, so three rows are enough.
    for (const Mat4& matrix : matrices_)
        joints_.push_back({glm::mat3x4(glm::transpose(matrix)), mesh.Tint.ToVector()});
}

void MeshPainter::UploadJoints()
{
    constexpr int Width = JointsPerRow * TexelsPerJoint;
    // Only whole rows are written, so the last one is padded. 130 joints take 3 rows, or 192
    // entries, in a table of 4 rows, which is kept until a frame needs more.
    const std::size_t rows = (joints_.size() + JointsPerRow - 1) / JointsPerRow;
    joints_.resize(rows * JointsPerRow);
    if (static_cast<int>(rows) > jointTableRows_)
    {
        jointTableRows_ = static_cast<int>(std::bit_ceil(rows));
        jointTable_.emplace(gl::PixelFormat::Rgba32F, Width, jointTableRows_);
    }
    jointTable_->Write(0, 0, Width, static_cast<int>(rows), std::as_bytes(std::span(joints_)));
}

void MeshPainter::PaintInstances(const Model& model, int firstJoint, int count)
{
    auto geometry = geometries_.find(&model);
    if (geometry == geometries_.end())
    {
        // Sent once, at the model's first draw: later changes to its vertices would not get
        // through.
        geometry = geometries_.emplace(&model, EmptyGeometry()).first;
        Upload(model.Shape, geometry->second);
    }
    jointTable_->Bind();
    instanceProgram_.Set("firstJoint", firstJoint);
    instanceProgram_.Set("jointsPerInstance", JointCount(model));
    geometry->second.DrawIndices(0, model.Shape.Indices.size(), count);
}

} // namespace engine
