/*
 * Gathers what one frame shows from the renderers in the roster and from the entity world, drops
 * what is out of view, and sorts the rest. Collect must set the camera's values before anything is
 * submitted, because the Add methods cull against View and the orders are measured from the
 * camera's position and direction. Sorting waits until both sources are done.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshInstance.h"
#include "engine/scene/Roster.h"

#include <algorithm>
#include <tuple>

namespace engine
{
namespace
{

/// Clear of the markings on the road.
constexpr float ShadowHeight = 0.09f;
/// How far a shadow leans away from the sun, in radii.
constexpr float ShadowLean = 0.5f;
/// How deep a figure has sunk when its shadow is gone, in radii.
constexpr float ShadowFadeDepth = 0.3f;
/// How far a clip may take a figure out of its bounds at rest, in its heights.
constexpr float PoseReach = 0.7f;

Bounds BoundsOf(const MeshDraw& mesh)
{
    const Bounds& rest = mesh.Model->Extent;
    // Only a playing clip widens the box, by the same reach on every side: a model 2 high gains
    // 1.4 each way, before its world matrix applies.
    const Vec3 reach(mesh.Pose.Current.Clip ? rest.Size().y * PoseReach : 0);
    return Bounds{rest.Min - reach, rest.Max + reach}.Transformed(mesh.World);
}

// An entity with a StepStart is shown between there and its present place: a step fraction of 0
// gives the start, 1 the present. Scale is not blended.
ecs::LocalTransform ShownTransform(ecs::World& world, ecs::Entity entity, const ecs::MeshInstance& mesh)
{
    ecs::LocalTransform shown = ecs::WorldTransform(world, entity);
    if (mesh.StepStart)
    {
        shown.Position = glm::mix(mesh.StepStart->Position, shown.Position, world.StepFraction());
        shown.Rotation = glm::slerp(mesh.StepStart->Rotation, shown.Rotation, world.StepFraction());
    }
    return shown;
}

} // namespace

void DrawList::Collect()
{
    for (std::vector<MeshDraw>* meshes : {&Scenery, &Opaque, &Transparent})
        meshes->clear();
    Shadows.clear();
    Particles.clear();
    // Read before the camera is looked for, as the sky needs its colour even without one.
    Air = Lighting::Current();

    const Handle<Camera> camera = Camera::Main();
    HasCamera = camera != nullptr;
    if (!camera)
        return;
    ViewProjection = camera->ViewProjection();
    CameraPosition = camera->Object().Position();
    CameraRotation = camera->Object().Rotation();
    View = Frustum(ViewProjection);
    forward_ = camera->Object().Forward();

    for (const Renderer* renderer : Roster<Renderer>::All())
        renderer->Submit(*this);
    AddEntities();
    Sort();
}

void DrawList::AddMesh(MeshDraw mesh, bool isStatic)
{
    if (mesh.Tint.A <= 0 || !View.Touches(BoundsOf(mesh)))
        return;
    // Transparency outweighs isStatic: a static mesh with an alpha below 1 is not merged with the
    // scenery, but sorted by depth with the transparent ones.
    std::vector<MeshDraw>& meshes = mesh.Tint.A < 1 ? Transparent : isStatic ? Scenery : Opaque;
    mesh.Order.Sequence = static_cast<int>(meshes.size());
    meshes.push_back(mesh);
}

void DrawList::AddShadow(const MeshDraw& mesh, float radius)
{
    if (radius <= 0)
        return;
    const Skeleton& rig = mesh.Model->Rig;
    // How far the pose has moved the first joint from its rest, in the model's own space; a model
    // without joints has no shift.
    const Vec3 shift = rig.Joints.empty() ? Vec3() : rig.Place(0, mesh.Pose).Position - rig.Joints[0].Rest.Position;
    // With a radius of 1, a joint 0.15 below its rest gives half strength, and one 0.3 below gives
    // none. Both lengths are unscaled, so the object's scale does not change the fade. A raised
    // joint keeps full strength.
    const float strength = std::clamp(1 + shift.y / (radius * ShadowFadeDepth), 0.0f, 1.0f);
    // The length of the matrix's first column is the scale along x, which stands for the scale as
    // a whole.
    const float reach = radius * glm::length(Vec3(mesh.World[0]));
    const Vec3 foot = Vec3(mesh.World * Vec4(shift, 1)) + Air.SunDirection * reach * ShadowLean;
    const Vec3 center = Flattened(foot) + WorldUp * ShadowHeight;
    const Color color = Air.ShadowColor.WithAlpha(Air.ShadowColor.A * strength);
    if (strength > 0 && View.Touches(center, reach))
        Shadows.push_back({center, WorldRight * reach, WorldForward * reach, color, QuadShape::Puff, 0, {}});
}

void DrawList::AddParticle(QuadDraw quad)
{
    // Right and Up reach the middles of the edges, so their sum reaches a corner: 3 and 4 at a
    // right angle give a radius of 5.
    if (quad.Tint.A <= 0 || !View.Touches(quad.Center, glm::length(quad.Right + quad.Up)))
        return;
    quad.Order.Sequence = static_cast<int>(Particles.size());
    Particles.push_back(quad);
}

DrawOrder DrawList::OrderOf(const Renderer& renderer, Vec3 position) const
{
    return {renderer.GetMaterial().RenderQueue, renderer.SortingOrder, Nearness(position)};
}

float DrawList::Nearness(Vec3 position) const
{
    // Something 30 ahead gets -30 and something 10 ahead gets -10, so an ascending sort draws the
    // farther one first.
    return glm::dot(CameraPosition - position, forward_);
}

void DrawList::AddEntities()
{
    ecs::World& world = ecs::World::Get();
    world.Each<ecs::MeshInstance, ecs::LocalTransform>(
        [&](ecs::Entity entity, const ecs::MeshInstance& mesh, const ecs::LocalTransform&) {
            if (!mesh.Model)
                return;
            const ecs::LocalTransform shown = ShownTransform(world, entity, mesh);
            const DrawOrder order{Material::OpaqueQueue, 0, Nearness(shown.Position)};
            const MeshDraw draw{mesh.Model.get(), shown.Matrix(), mesh.Tint, mesh.Pose, order};
            // Never static, since entities may move at any step. The shadow is added even if the
            // mesh was culled, because it has its own test and may be in view alone.
            AddMesh(draw, false);
            AddShadow(draw, mesh.ShadowRadius);
        });
}

void DrawList::Sort()
{
    // Not by distance: as long as the same scenery is in view, it stays in the same order and need not be merged anew.
    std::ranges::sort(Scenery, {},
                      [](const MeshDraw& mesh) { return std::tuple(-mesh.Model->Extent.Max.y, mesh.Order.Sequence); });
    // Nearness is negated here, so within one model the nearest comes first and hides what is
    // behind it.
    std::ranges::sort(Opaque, {}, [](const MeshDraw& mesh) { return std::tuple(mesh.Model, -mesh.Order.Nearness); });
    // The sequence numbers are unique within a list, so ties cannot change places from frame to
    // frame.
    std::ranges::sort(Transparent, {}, &MeshDraw::Order);
    std::ranges::sort(Particles, {}, &QuadDraw::Order);
}

} // namespace engine
