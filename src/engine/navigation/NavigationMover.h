#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

/// Moves its object over the navigation mesh. To put the object somewhere else, disable the mover, place the object
/// and enable the mover again: the triggers that it stood in then hear no exit.
class NavigationMover final : public Component
{
public:
    /// How far it keeps from a NavigationObstacle.
    float Radius = 1.2f;

    /// Slides along walls and obstacles; the ground decides the height. Does nothing while disabled.
    void Move(Vec3 offset);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 PushedClear(Vec3 point) const;
    /// How much nearer than `Radius` the nearest obstacle is.
    float IntrusionAt(Vec3 point) const;

    BOOST_DESCRIBE_CLASS(NavigationMover, (), (Radius), (), ())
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
