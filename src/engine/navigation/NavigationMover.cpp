#include "engine/navigation/NavigationMover.h"

#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Physics.h"

#include <cmath>

namespace engine
{
namespace
{

/// A walk that ends nearer than this to where it was pushed met nothing.
constexpr float Unhindered = 1e-4f;
/// So that a push at SquareDegrees stops whatever the rounding.
constexpr float SquareSlackDegrees = 0.5f;

/// Whether a push from `from` to `to` that the mesh ended at `end` met a wall within SquareDegrees of square on. Such
/// a slide goes along the wall by the sine of the push's angle from the wall's normal, and so all but sideways.
bool MetSquareOn(Vec3 from, Vec3 to, Vec3 end)
{
    const Vec3 push = Flattened(to - from);
    const Vec3 gone = Flattened(end - from);
    if (glm::distance(Flattened(end), Flattened(to)) <= Unhindered)
        return false;
    return glm::dot(gone, push) <=
           glm::length(gone) * glm::length(push) * std::sin(glm::radians(NavigationMover::SquareDegrees + SquareSlackDegrees));
}

} // namespace

void NavigationMover::Move(Vec3 offset)
{
    if (!IsRunning())
        return;
    RememberPlaces();
    const Vec3 walk = Flattened(offset);
    const Asset<NavigationMesh> mesh = NavigationSurface::ActiveMesh();
    const NavigationMesh::GateSet closed = NavigationGate::Closed();
    const std::optional<NavigationMesh::Place> from = mesh ? Middle(mesh, closed) : std::nullopt;
    if (!from)
    {
        // Nowhere near a mesh: an open plain.
        const Vec3 position = Flattened(Object().Position()) + walk;
        Object().SetPosition(position);
        PlaceBodies(nullptr, {0, position}, closed);
        return;
    }

    const Vec3 pushed = from->Point + walk;
    std::optional<Rounding> met;
    NavigationMesh::Place end = Slid(*mesh, *from, RoundPosts(*mesh, from->Point, pushed, met), closed);
    // A post beside a wall, met on the side of the wall: round it the other way.
    if (end.Point == from->Point && met)
    {
        rounding_ = Rounding{met->Post, -met->Turn};
        end = Slid(*mesh, *from, RoundPosts(*mesh, from->Point, pushed, met), closed);
    }
    // The way round holds until the push leaves the post, so that it does not waver where it leans to neither side.
    rounding_ = met;
    middle_ = {mesh, closed, end};
    Object().SetPosition(end.Point);
    PlaceBodies(mesh.get(), end, closed);
}

NavigationMesh::Place NavigationMover::Slid(const NavigationMesh& mesh, const NavigationMesh::Place& from, Vec3 to,
                                            NavigationMesh::GateSet closed)
{
    NavigationMesh::Place end = mesh.Slide(from, to, closed);
    if (MetSquareOn(from.Point, to, end.Point))
        return from;
    end.Point = Flattened(end.Point);
    return end;
}

Vec3 NavigationMover::RoundPosts(const NavigationMesh& mesh, Vec3 from, Vec3 to, std::optional<Rounding>& met) const
{
    const Vec3 push = to - from;
    const float length = glm::length(push);
    met.reset();
    const std::span<const NavigationMesh::Post> posts = mesh.Posts();
    for (std::size_t index = 0; index < posts.size(); ++index)
    {
        const NavigationMesh::Post& post = posts[index];
        if (DistanceSquared(to, post.Center) >= post.Radius * post.Radius)
            continue;
        // Round its rim the whole stride, and out to the rim if it stands inside: the way that it went round last
        // time, or else by the side that the push leans to. Met dead centre, the push leans to neither, and it takes
        // the same side each time.
        const Vec3 fromPost = Flattened(from - post.Center);
        const Vec3 anticlockwise = NormalizedOrZero(Vec3(-fromPost.z, 0, fromPost.x));
        const float turn = rounding_ && rounding_->Post == index ? rounding_->Turn
                           : glm::dot(anticlockwise, push) < 0  ? -1.0f
                                                                : 1.0f;
        const Vec3 rounded = NormalizedOrZero(from + anticlockwise * (turn * length) - post.Center);
        to = post.Center + (rounded == Vec3() ? -NormalizedOrZero(push) : rounded) * post.Radius;
        if (!met)
            met = Rounding{index, turn};
    }
    return to;
}

std::optional<NavigationMesh::Place> NavigationMover::Middle(const Asset<NavigationMesh>& mesh,
                                                             NavigationMesh::GateSet closed)
{
    const Vec3 position = Flattened(Object().Position());
    const bool isKnown =
        middle_ && middle_->Mesh == mesh && middle_->Closed == closed && middle_->At.Point == position;
    if (!isKnown)
    {
        const std::optional<NavigationMesh::Place> place = mesh->Locate(position, closed);
        middle_.reset();
        if (!place)
            return std::nullopt;
        middle_ = {mesh, closed, {place->Polygon, Flattened(place->Point)}};
    }
    return middle_->At;
}

void NavigationMover::PlaceBodies(const NavigationMesh* mesh, const NavigationMesh::Place& middle,
                                  NavigationMesh::GateSet closed)
{
    const float reach = std::max(NavigationMesh::WallMargin - BodyRadius, 0.0f);
    const Quat heading = Object().Rotation();
    for (std::size_t body = 0; body < Bodies.size(); ++body)
    {
        if (!Bodies[body] || !Bodies[body]->IsActiveInHierarchy())
            continue;
        const Vec3 place = middle.Point + Flattened(heading * places_[body]);
        Vec3 feet = place;
        if (mesh)
        {
            const Vec3 end = Flattened(mesh->Slide(middle, place, closed).Point);
            const Vec3 beyond = place - end;
            feet = end + NormalizedOrZero(beyond) * std::min(glm::length(beyond), reach);
        }
        Bodies[body]->SetPosition(feet);
    }
}

void NavigationMover::RememberPlaces()
{
    if (places_.size() == Bodies.size())
        return;
    places_.clear();
    const Quat facing = glm::inverse(Object().Rotation());
    for (const Handle<SceneObject> body : Bodies)
        places_.push_back(body ? Flattened(facing * (body->Position() - Object().Position())) : Vec3());
}

void NavigationMover::OnEnable()
{
    // Put somewhere else, it finds its place on the mesh afresh.
    middle_.reset();
    rounding_.reset();
    Physics::ForgetContacts(Object());
}

void NavigationMover::OnDisable()
{
    Physics::ForgetContacts(Object());
}

} // namespace engine
