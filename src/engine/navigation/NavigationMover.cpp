#include "engine/navigation/NavigationMover.h"

#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Roster.h"

#include <array>
#include <cmath>
#include <optional>

namespace engine
{
namespace
{

/// Of a body's reach, that a stride may overstep without being refused.
constexpr float Tolerance = 0.02f;
/// A stride that gets less far than this share of its length has met something square on.
constexpr float HeadOnShare = 0.25f;
/// In radii, how far aside it looks for a way round what it met square on: enough to pass a post, not a wall.
constexpr float RoundReach = 3;
/// In radii, how far apart the looks along each side are.
constexpr float ProbeSpacing = 0.25f;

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

    MeasureBodyOffsets();
    const std::span<const Vec3> offsets = bodyOffsets_;
    Vec3 position = Flattened(Object().Position());
    const Vec3 step = walk / static_cast<float>(std::max(strides, 1));
    for (int stride = 0; stride < strides; ++stride)
    {
        const Vec3 next = Stepped(mesh.get(), position, step, offsets);
        const Vec3 round = glm::length(next - position) < glm::length(step) * HeadOnShare
                               ? StepRound(mesh.get(), position, step, next - position, offsets)
                               : Vec3();
        position = round == Vec3() ? next : Stepped(mesh.get(), position, round, offsets);
    }
    Object().SetPosition(position);
}

Vec3 NavigationMover::Stepped(const NavigationMesh* mesh, Vec3 from, Vec3 step, std::span<const Vec3> offsets) const
{
    Vec3 next = PushedClear(from + step);
    if (mesh)
    {
        const Vec3 slid = mesh->Slide(from, next);
        next = mesh->Slide(from, slid + BodiesPulledBack(*mesh, slid, offsets));
    }
    // A slanting wall can lead back into the obstacle, or swing a body out.
    const bool isClear = IntrusionAt(next) <= std::max(IntrusionAt(from), Radius * 0.1f);
    if (isClear &&
        (!mesh || OverreachAt(*mesh, next, offsets) <= std::max(OverreachAt(*mesh, from, offsets), Tolerance)))
        return next;
    return from;
}

Vec3 NavigationMover::StepRound(const NavigationMesh* mesh, Vec3 from, Vec3 step, Vec3 lean,
                                std::span<const Vec3> offsets) const
{
    const Vec3 left = Vec3(-step.z, 0, step.x);
    const std::array sides = glm::dot(lean, left) >= 0 ? std::array{left, -left} : std::array{-left, left};
    const Vec3 unit = glm::normalize(step);
    std::array beside{from, from};
    std::array isOpen{true, true};
    const float spacing = Radius * ProbeSpacing;
    const int probes = FloorToInt(std::ceil(RoundReach / ProbeSpacing));
    for (int probe = 0; probe < probes; ++probe)
    {
        // Each side is walked a little further, until a stride onward from there gets nearly its whole way.
        std::optional<std::size_t> best;
        float bestOnward = spacing * (1 - HeadOnShare);
        for (std::size_t side = 0; side < sides.size(); ++side)
        {
            if (!isOpen[side])
                continue;
            const Vec3 next = Stepped(mesh, beside[side], glm::normalize(sides[side]) * spacing, offsets);
            // A side that it cannot walk along leads nowhere.
            isOpen[side] = glm::length(next - beside[side]) >= spacing * HeadOnShare;
            beside[side] = next;
            const float onward = glm::dot(Stepped(mesh, next, unit * spacing, offsets) - next, unit);
            if (isOpen[side] && onward > bestOnward)
            {
                best = side;
                bestOnward = onward;
            }
        }
        if (best)
            return sides[*best];
    }
    return {};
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

void NavigationMover::MeasureBodyOffsets()
{
    bodyOffsets_.clear();
    for (const Handle<SceneObject> body : Bodies)
        if (body && body->IsActiveInHierarchy())
            bodyOffsets_.push_back(Flattened(body->Position() - Object().Position()));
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
