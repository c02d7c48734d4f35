#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <optional>

namespace engine
{

/// The room that a scene object takes up, for triggers, rays and the navigation mesh. It pushes nothing away.
class Collider : public Component
{
public:
    /// In the object's own space, like all sizes of a collider.
    Vec3 Center;
    /// Tells the behaviours of both objects when the collider of a tagged object enters or leaves this one.
    bool IsTrigger = false;

    virtual Shape LocalShape() const = 0;
    Shape WorldShape() const { return Placed().World; }
    Bounds WorldBounds() const { return Placed().Extent; }
    /// `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const { return WorldShape().ClosestPoint(point); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Placement
    {
        std::uint32_t Version;
        Shape Local;
        Shape World;
        Bounds Extent;
    };

    /// Worked out anew only after a change: most colliders never move.
    const Placement& Placed() const;

    mutable std::optional<Placement> placement_;

    BOOST_DESCRIBE_CLASS(Collider, (), (Center, IsTrigger), (), ())
};

class BoxCollider final : public Collider
{
public:
    Vec3 Size{1};

    Shape LocalShape() const override { return Shape::Box(Center, {}, Size); }

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (Size), (), ())
};

class SphereCollider final : public Collider
{
public:
    float Radius = 0.5f;

    Shape LocalShape() const override { return Shape::Sphere(Center, Radius); }

    BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (Radius), (), ())
};

/// Long along its object's y axis.
class CapsuleCollider final : public Collider
{
public:
    float Radius = 0.5f;
    /// From tip to tip.
    float Height = 2;

    Shape LocalShape() const override;

    BOOST_DESCRIBE_CLASS(CapsuleCollider, (Collider), (Radius, Height), (), ())
};

} // namespace engine
