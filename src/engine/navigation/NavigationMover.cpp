#include "engine/navigation/NavigationMover.h"

#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Roster.h"

#include <cmath>

namespace engine
{
namespace
{

/// Of a body's reach, that a stride may overstep without being refused.
constexpr float Tolerance = 0.02f;

/// From the obstacle to `point`, along the ground; zero inside it.
Vec3 AwayFrom(const Shape& obstacle, Vec3 point)
{
    point.y = obstacle.Center.y;
    return Flattened(point - obstacle.ClosestPoint(point));
}

} // namespace

void NavigationMover::Move(Vec3 offset)
{
    if (!IsRunning())
        return;
    const Asset<NavigationMesh> mesh = NavigationSurface::ActiveMesh();
    const Vec3 walk = Flattened(offset);
    // In strides too short to jump an obstacle.
    const int strides = FloorToInt(std::ceil(glm::length(walk) / (Radius * 0.5f)));

    const std::vector<Vec3> offsets = BodyOffsets();
    Vec3 position = Flattened(Object().Position());
    for (int stride = 0; stride < strides; ++stride)
    {
        Vec3 next = PushedClear(position + walk / static_cast<float>(strides));
        if (mesh)
        {
            const Vec3 slid = mesh->Slide(position, next);
            next = mesh->Slide(position, slid + BodiesPulledBack(*mesh, slid, offsets));
        }
        // A slanting wall can lead back into the obstacle, or swing a body out.
        const bool isClear = IntrusionAt(next) <= std::max(IntrusionAt(position), Radius * 0.1f);
        if (isClear &&
            (!mesh || OverreachAt(*mesh, next, offsets) <= std::max(OverreachAt(*mesh, position, offsets), Tolerance)))
            position = next;
    }
    Object().SetPosition(position);
}

void NavigationMover::OnEnable()
{
    Physics::ForgetContacts(Object());
}

void NavigationMover::OnDisable()
{
    Physics::ForgetContacts(Object());
}

Vec3 NavigationMover::PushedClear(Vec3 point) const
{
    for (const NavigationObstacle* obstacle : Roster<NavigationObstacle>::All())
    {
        const Vec3 away = AwayFrom(obstacle->WorldShape(), point);
        point += NormalizedOrZero(away) * std::max(Radius - glm::length(away), 0.0f);
    }
    return point;
}

float NavigationMover::IntrusionAt(Vec3 point) const
{
    float deepest = 0;
    for (const NavigationObstacle* obstacle : Roster<NavigationObstacle>::All())
        deepest = std::max(deepest, Radius - glm::length(AwayFrom(obstacle->WorldShape(), point)));
    return deepest;
}

std::vector<Vec3> NavigationMover::BodyOffsets() const
{
    std::vector<Vec3> offsets;
    for (const Handle<SceneObject> body : Bodies)
        if (body && body->IsActiveInHierarchy())
            offsets.push_back(Flattened(body->Position() - Object().Position()));
    return offsets;
}

Vec3 NavigationMover::Overreach(const NavigationMesh& mesh, Vec3 feet) const
{
    const std::optional<Vec3> nearest = mesh.ClosestPoint(feet);
    if (!nearest)
        return {};
    const Vec3 inward = Flattened(*nearest - feet);
    return NormalizedOrZero(inward) * std::max(glm::length(inward) - BodyReach(), 0.0f);
}

Vec3 NavigationMover::BodiesPulledBack(const NavigationMesh& mesh, Vec3 point, std::span<const Vec3> offsets) const
{
    Vec3 back{};
    for (const Vec3& offset : offsets)
        back += Overreach(mesh, point + offset);
    return back;
}

float NavigationMover::OverreachAt(const NavigationMesh& mesh, Vec3 point, std::span<const Vec3> offsets) const
{
    float farthest = 0;
    for (const Vec3& offset : offsets)
        farthest = std::max(farthest, glm::length(Overreach(mesh, point + offset)));
    return farthest;
}

float NavigationMover::BodyReach() const
{
    return std::max(NavigationMesh::WallMargin - BodyRadius, 0.0f);
}

void NavigationObstacle::OnEnable()
{
    collider_ = Object().GetComponent<Collider>();
    if (!collider_)
        throw DataError(Object().Path() + ": a NavigationObstacle needs a collider");
    Roster<NavigationObstacle>::Join(*this);
}

void NavigationObstacle::OnDisable()
{
    Roster<NavigationObstacle>::Leave(*this);
}

} // namespace engine
