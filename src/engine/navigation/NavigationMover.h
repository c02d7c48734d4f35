#pragma once

#include "engine/physics/Collider.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace engine
{

class NavigationMesh;

/// Moves its object over the navigation mesh. To put the object somewhere else, disable the mover, place the object
/// and enable the mover again: the triggers that it stood in then hear no exit.
class NavigationMover final : public Component
{
public:
    /// How far it keeps from a NavigationObstacle.
    float Radius = 1.2f;
    /// Objects that walk with it, such as the members of a squad. The feet of each active one stay within reach of the
    /// mesh, so that no body of `BodyRadius` is drawn inside a wall.
    std::vector<Handle<SceneObject>> Bodies;
    float BodyRadius = 0.4f;
    /// Whether it goes round a post that it meets square on. Off, it only slides.
    bool GoesRound = true;

    /// Slides along walls and obstacles; the ground decides the height. What it meets square on, it goes round by the
    /// nearer side that leads on, if that is blocked over less than about a squad's width across its way: a post, a
    /// lamp or a bollard, but not a wall, at which it stops however near the wall's end. Only when a body meets a wall
    /// that its middle could still go on past does it step aside, if a stride aside leads on: the corner of a wall
    /// that the squad's flank meets. Does nothing while disabled.
    void Move(Vec3 offset);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A way round what it met square on: so far sideways, and then on.
    struct Sidestep
    {
        /// Of length 1, along the ground.
        Vec3 Onward;
        Vec3 Aside;
        float Left = 0;
    };

    /// Where one stride from `from` ends; `from` when it would lead into an obstacle or swing a body out.
    Vec3 Stepped(const NavigationMesh* mesh, Vec3 from, Vec3 step, std::span<const Vec3> offsets) const;
    /// The stride that follows the way round, if one is under way along `step`.
    std::optional<Vec3> SidestepStride(Vec3 step) const;
    /// After a stride from `from` that got nearly nowhere.
    void LookForWayRound(const NavigationMesh& mesh, Vec3 from, Vec3 step, Vec3 lean, std::span<const Vec3> offsets);
    /// Looks to both sides of `from` for the nearer place from which a stride along `step` leads on, with the middle
    /// alone, which costs a few short walks on the mesh. On a tie it takes the side of its `lean`. None when the way
    /// is blocked over too wide a stretch, as by a wall. With `isFlankOnly`, when the middle's way was clear and a
    /// body was stopped, a side that leads on a stride away is taken whatever lies on the other.
    std::optional<Sidestep> WayRound(const NavigationMesh& mesh, Vec3 from, Vec3 step, Vec3 lean, bool isFlankOnly,
                                     std::span<const Vec3> offsets) const;
    /// How far beyond the middle's way the bodies reach to that side, less what they may overstep the mesh by.
    float SideClearance(Vec3 side, std::span<const Vec3> offsets) const;
    Vec3 PushedClear(Vec3 point) const;
    /// How much nearer than `Radius` the nearest obstacle is.
    float IntrusionAt(Vec3 point) const;
    /// Of the active bodies' feet from this object, along the ground, into bodyOffsets_.
    void MeasureBodyOffsets();
    /// From a body's feet back to where they may be; zero when they are within reach of the mesh.
    Vec3 Overreach(const NavigationMesh& mesh, Vec3 feet) const;
    /// What brings every body at `point` back within reach, for each at a time.
    Vec3 BodiesPulledBack(const NavigationMesh& mesh, Vec3 point, std::span<const Vec3> offsets) const;
    /// How far beyond its reach the farthest body at `point` stands.
    float OverreachAt(const NavigationMesh& mesh, Vec3 point, std::span<const Vec3> offsets) const;
    /// How far beyond the mesh's edge a body's feet may go: the mesh ends WallMargin from the walls.
    float BodyReach() const;

    /// Kept from one move to the next, so that walking allocates nothing.
    std::vector<Vec3> bodyOffsets_;
    std::optional<Sidestep> sidestep_;
    /// Where it last found no way round, and along what, so that a push held at a wall looks but once, or once in a
    /// while as it creeps along a slanting one.
    std::optional<std::pair<Vec3, Vec3>> stoppedAt_;

    BOOST_DESCRIBE_CLASS(NavigationMover, (), (Radius, Bodies, BodyRadius, GoesRound), (), ())
};

/// While it runs, its object's collider stops movers. The crowd walks through it.
class NavigationObstacle final : public Component
{
public:
    Shape WorldShape() const { return collider_->WorldShape(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<Collider> collider_;
};

} // namespace engine
