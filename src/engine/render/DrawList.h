#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/Lighting.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine
{

/// Where something that shows what is behind it comes among its kind; the lesser is drawn first.
struct DrawOrder
{
    int RenderQueue = Material::TransparentQueue;
    int SortingOrder = 0;
    /// The depth from the camera, negated.
    float Nearness = 0;
    /// Keeps ties in the order of their submission.
    int Sequence = 0;

    auto operator<=>(const DrawOrder&) const = default; // NOLINT(modernize-use-nullptr)
};

struct MeshDraw
{
    const engine::Model* Model = nullptr;
    Mat4 World;
    Color Tint;
    engine::Pose Pose;
    DrawOrder Order;
};

enum class QuadShape
{
    /// Bright in the middle and fading to the rim.
    Soft,
    Disc,
    Ring,
    /// Four thin points.
    Star,
    Square,
    /// A disc with a wide, blurred rim.
    Puff,
};
BOOST_DESCRIBE_ENUM(QuadShape, Soft, Disc, Ring, Star, Square, Puff)

/// A flat, unlit shape: a particle or a shadow.
struct QuadDraw
{
    Vec3 Center;
    /// From the centre to the middles of two neighbouring edges.
    Vec3 Right, Up;
    Color Tint;
    QuadShape Shape = QuadShape::Soft;
    /// 0 covers what is behind it, 1 adds its light to that.
    float Additive = 0;
    DrawOrder Order;
};

/// What the main camera sees in one frame, culled and in drawing order. It points into the assets and owns none.
class DrawList
{
public:
    /// Without a camera there is nothing but the sky's colour.
    bool HasCamera = false;
    Mat4 ViewProjection;
    Vec3 CameraPosition;
    Quat CameraRotation;
    Frustum View;
    Atmosphere Air;

    /// Static and opaque, the tallest first, which spares the ground behind it.
    std::vector<MeshDraw> Scenery;
    /// The other opaque meshes, those of one model side by side.
    std::vector<MeshDraw> Opaque;
    std::vector<QuadDraw> Shadows;
    std::vector<QuadDraw> Particles;
    std::vector<MeshDraw> Transparent;

    /// Replaces the contents with the scene and the entity world as they are now.
    void Collect();

    // For renderers. What is out of view is dropped.

    void AddMesh(MeshDraw mesh, bool isStatic);
    /// On the ground under the mesh. It follows a figure's first joint, and fades as that sinks into the ground.
    void AddShadow(const MeshDraw& mesh, float radius);
    void AddParticle(QuadDraw quad);
    /// The order of something at `position`.
    DrawOrder OrderOf(const Renderer& renderer, Vec3 position) const;

private:
    float Nearness(Vec3 position) const;
    void AddEntities();
    void Sort();

    Vec3 forward_;
};

} // namespace engine
