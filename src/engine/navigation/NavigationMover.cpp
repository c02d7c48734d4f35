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
/// What is blocked over less than this across the way, it goes round: about the width of a squad of four. Its
/// middle meets the thing WallMargin earlier on either side.
constexpr float WidestPost = 3;
/// In radii, how far apart the looks along each side are: a stride.
constexpr float ProbeSpacing = 0.5f;
/// In strides, how far on it looks from each place aside.
constexpr float LookAhead = 2;
/// A way round holds while the push turns less than this, in degrees.
constexpr float SamePushDegrees = 20;
/// In radii, how far it may creep along a wall that it found no way round before it looks again.
constexpr float CreepReach = 0.1f;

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
        if (const std::optional<Vec3> aside = SidestepStride(step))
        {
            const Vec3 next = Stepped(mesh.get(), position, *aside, offsets);
            const float gone = glm::dot(next - position, sidestep_->Aside);
            sidestep_->Left -= gone;
            // A side that it can't walk along after all leads nowhere.
            if (sidestep_->Left <= 0 || gone < glm::length(step) * HeadOnShare)
                sidestep_.reset();
            position = next;
            continue;
        }
        sidestep_.reset();
        const Vec3 next = Stepped(mesh.get(), position, step, offsets);
        // The way round is taken from the next stride on, so that no stride costs more than two.
        if (GoesRound && mesh && glm::length(next - position) < glm::length(step) * HeadOnShare)
            LookForWayRound(*mesh, position, step, next - position, offsets);
        position = next;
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

std::optional<Vec3> NavigationMover::SidestepStride(Vec3 step) const
{
    if (!sidestep_ || glm::dot(NormalizedOrZero(step), sidestep_->Onward) < std::cos(glm::radians(SamePushDegrees)))
        return std::nullopt;
    return sidestep_->Aside * glm::length(step);
}

void NavigationMover::LookForWayRound(const NavigationMesh& mesh, Vec3 from, Vec3 step, Vec3 lean,
                                      std::span<const Vec3> offsets)
{
    const Vec3 onward = glm::normalize(step);
    const bool isStillStopped = stoppedAt_ && glm::distance(stoppedAt_->first, from) < Radius * CreepReach &&
                                glm::dot(stoppedAt_->second, onward) >= std::cos(glm::radians(SamePushDegrees));
    if (isStillStopped)
        return;
    // Whether the middle alone would have got on, so that only a body met the thing.
    const Vec3 middle = mesh.Slide(from, PushedClear(from + step));
    const bool isFlankOnly = glm::length(middle - from) >= glm::length(step) * HeadOnShare;
    sidestep_ = WayRound(mesh, from, step, lean, isFlankOnly, offsets);
    stoppedAt_.reset();
    if (!sidestep_)
        stoppedAt_.emplace(from, onward);
}

std::optional<NavigationMover::Sidestep> NavigationMover::WayRound(const NavigationMesh& mesh, Vec3 from, Vec3 step,
                                                                   Vec3 lean, bool isFlankOnly,
                                                                   std::span<const Vec3> offsets) const
{
    const std::optional<NavigationMesh::Place> start = mesh.Locate(from);
    if (!start)
        return std::nullopt;
    const Vec3 onward = glm::normalize(step);
    const Vec3 left(-onward.z, 0, onward.x);
    const std::array sides = glm::dot(lean, left) >= 0 ? std::array{left, -left} : std::array{-left, left};
    const float spacing = Radius * ProbeSpacing;
    const float widest = WidestPost + 2 * NavigationMesh::WallMargin;

    struct Look
    {
        NavigationMesh::Place At;
        /// Sideways, so far.
        float Gone = 0;
        bool IsOpen = true;
        bool LeadsOn = false;
    };
    std::array looks{Look{*start}, Look{*start}};
    // A look at a time to each side, until one leads on and the other has ended, by leading on or at a side wall.
    // Walked along a slanting wall, a look gets less far sideways: twice as many are enough for it.
    const int mostLooks = 2 * FloorToInt(std::ceil(widest / spacing));
    for (int count = 0; count < mostLooks; ++count)
    {
        Look& look = looks[count % 2];
        Look& other = looks[(count + 1) % 2];
        // However near its end, what is blocked over a squad's width is a wall, and the push stops there.
        if (look.Gone + other.Gone >= widest)
            return std::nullopt;
        if (look.LeadsOn && (other.LeadsOn || !other.IsOpen))
        {
            const Vec3 aside = sides[count % 2];
            return Sidestep{onward, aside, look.Gone + SideClearance(aside, offsets)};
        }
        if (!look.IsOpen || look.LeadsOn)
            continue;
        const NavigationMesh::Place next = mesh.Slide(look.At, look.At.Point + sides[count % 2] * spacing);
        const float gone = glm::dot(next.Point - look.At.Point, sides[count % 2]);
        look.At = next;
        look.Gone += std::max(gone, 0.0f);
        look.IsOpen = gone >= spacing * HeadOnShare;
        // Two strides, so that a slanting wall that leads into a corner does not count.
        const NavigationMesh::Place ahead = mesh.Slide(next, next.Point + onward * (LookAhead * spacing));
        look.LeadsOn =
            look.IsOpen && glm::dot(ahead.Point - next.Point, onward) >= LookAhead * spacing * (1 - HeadOnShare);
        // The corner of a wall that only the squad's flank meets, a stride aside gets round.
        if (isFlankOnly && look.LeadsOn && count < 2)
            return Sidestep{onward, sides[count % 2], look.Gone + SideClearance(sides[count % 2], offsets)};
    }
    return std::nullopt;
}

float NavigationMover::SideClearance(Vec3 side, std::span<const Vec3> offsets) const
{
    float farthest = 0;
    for (const Vec3& offset : offsets)
        farthest = std::max(farthest, -glm::dot(offset, side));
    return std::max(farthest - BodyReach(), 0.0f) + Tolerance;
}

void NavigationMover::OnEnable()
{
    // Put somewhere else, it starts afresh.
    sidestep_.reset();
    stoppedAt_.reset();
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
