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
/// Round a post, a stride that gets less far than this share of the push is held up by a wall beside the post.
constexpr float HeldUpShare = 0.1f;
/// A middle within this of a post's round footprint stands at the post.
constexpr float PostReach = 0.3f;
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
    return glm::dot(gone, push) <= glm::length(gone) * glm::length(push) *
                                       std::sin(glm::radians(NavigationMover::SquareDegrees + SquareSlackDegrees));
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

    const NavigationMesh::Place end = Walked(*mesh, *from, walk, closed, rounding_);
    middle_ = {mesh, closed, end};
    Object().SetPosition(end.Point);
    PlaceBodies(mesh.get(), end, closed);
}

Vec3 NavigationMover::Reach(Vec3 from, Vec3 offset) const
{
    const Vec3 walk = Flattened(offset);
    const Asset<NavigationMesh> mesh = NavigationSurface::ActiveMesh();
    const NavigationMesh::GateSet closed = NavigationGate::Closed();
    const std::optional<NavigationMesh::Place> place = mesh ? mesh->Locate(from, closed) : std::nullopt;
    if (!place)
        return Flattened(from) + walk;
    std::optional<Rounding> rounding = rounding_;
    return Walked(*mesh, *place, walk, closed, rounding).Point;
}

NavigationMesh::Place NavigationMover::Walked(const NavigationMesh& mesh, const NavigationMesh::Place& from, Vec3 walk,
                                              NavigationMesh::GateSet closed, std::optional<Rounding>& rounding)
{
    NavigationMesh::Place end = Slid(mesh, from, from.Point + walk, closed);
    const std::optional<std::size_t> post = PostAhead(mesh, from.Point, walk);
    if (!post || (rounding && rounding->Post != *post))
        rounding.reset();
    // Stopped square at a post, it slips round: the way that it went last time, else by the side that the push leans
    // to. Held up by a wall beside the post, it tries the other way.
    if (post && end.Point == from.Point && walk != Vec3())
    {
        const NavigationMesh::Post& met = mesh.Posts()[*post];
        if (!rounding)
            rounding = Rounding{*post, glm::dot(Anticlockwise(met, from.Point), walk) < 0 ? -1.0f : 1.0f};
        end = Slid(mesh, from, RoundPost(met, from.Point, walk, rounding->Turn), closed);
        if (glm::distance(end.Point, from.Point) < glm::length(walk) * HeldUpShare)
        {
            rounding->Turn = -rounding->Turn;
            end = Slid(mesh, from, RoundPost(met, from.Point, walk, rounding->Turn), closed);
        }
    }
    return end;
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

std::optional<std::size_t> NavigationMover::PostAhead(const NavigationMesh& mesh, Vec3 from, Vec3 walk)
{
    const std::span<const NavigationMesh::Post> posts = mesh.Posts();
    for (std::size_t post = 0; post < posts.size(); ++post)
    {
        const Vec3 toPost = posts[post].Center - from;
        const float reach = posts[post].Radius + PostReach;
        if (glm::dot(toPost, toPost) < reach * reach && glm::dot(toPost, walk) > 0)
            return post;
    }
    return std::nullopt;
}

Vec3 NavigationMover::Anticlockwise(const NavigationMesh::Post& post, Vec3 from)
{
    const Vec3 fromPost = Flattened(from - post.Center);
    return NormalizedOrZero(Vec3(-fromPost.z, 0, fromPost.x));
}

Vec3 NavigationMover::RoundPost(const NavigationMesh::Post& post, Vec3 from, Vec3 walk, float turn)
{
    const Vec3 rounded = from + Anticlockwise(post, from) * (turn * glm::length(walk));
    return post.Center + NormalizedOrZero(rounded - post.Center) * post.Radius;
}

std::optional<NavigationMesh::Place> NavigationMover::Middle(const Asset<NavigationMesh>& mesh,
                                                             NavigationMesh::GateSet closed)
{
    const Vec3 position = Flattened(Object().Position());
    const bool isKnown = middle_ && middle_->Mesh == mesh && middle_->Closed == closed && middle_->At.Point == position;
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
