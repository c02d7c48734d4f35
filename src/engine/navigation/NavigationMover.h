#pragma once

#include "engine/physics/Collider.h"

#include <span>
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

    /// Slides along walls and obstacles, and round a post that it meets square on, on the side where the way round is
    /// shorter; the ground decides the height. Does nothing while disabled.
    void Move(Vec3 offset);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where one stride from `from` ends; `from` when it would lead into an obstacle or swing a body out.
    Vec3 Stepped(const NavigationMesh* mesh, Vec3 from, Vec3 step, std::span<const Vec3> offsets) const;
    /// The stride turned square towards the nearer way round what stops it, or zero when neither side is near. On a
    /// tie it takes the side to which the blocked stride slid a little, its `lean`.
    Vec3 StepRound(const NavigationMesh* mesh, Vec3 from, Vec3 step, Vec3 lean, std::span<const Vec3> offsets) const;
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

    BOOST_DESCRIBE_CLASS(NavigationMover, (), (Radius, Bodies, BodyRadius), (), ())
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
