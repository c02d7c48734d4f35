#include "engine/navigation/NavigationMover.h"

#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Roster.h"

#include <cmath>

namespace engine
{
namespace
{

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

    Vec3 position = Flattened(Object().Position());
    for (int stride = 0; stride < strides; ++stride)
    {
        Vec3 next = PushedClear(position + walk / static_cast<float>(strides));
        if (mesh)
            next = mesh->Slide(position, next);
        // A slanting wall can lead back into the obstacle.
        if (IntrusionAt(next) <= std::max(IntrusionAt(position), Radius * 0.1f))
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
