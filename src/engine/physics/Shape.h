#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

#include <optional>

namespace engine
{

/// A sphere, a capsule or an oriented box. Each is everything within `Radius` of a core: a point, a segment along the
/// shape's own y axis, or the box itself.
struct Shape
{
    Vec3 Center;
    Quat Rotation;
    /// Of the core, along the shape's own axes.
    Vec3 HalfSize;
    float Radius = 0;

    static Shape Sphere(Vec3 center, float radius) { return {center, {}, {}, radius}; }
    /// `length` is from tip to tip.
    static Shape Capsule(Vec3 center, Quat rotation, float radius, float length);
    static Shape Box(Vec3 center, Quat rotation, Vec3 size) { return {center, rotation, size * 0.5f, 0}; }

    /// This shape scaled, then rotated, then moved. Round shapes stay round: their radius takes the larger scale.
    Shape Placed(Vec3 position, Quat rotation, Vec3 scale) const;

    /// A box has no radius, whatever scale has flattened it to; a sphere or capsule squashed to no radius is a line.
    bool IsBox() const { return Radius <= 0 && HalfSize != Vec3(0); }
    /// Scaled to a point. Such a shape overlaps no other.
    bool IsEmpty() const { return Radius <= 0 && HalfSize == Vec3(0); }
    Bounds Extent() const;

    /// A point inside is returned as it is, bit for bit.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Touching counts.
    bool Overlaps(const Shape& other) const;
    /// How far along the unit `direction` a ray enters the shape. One that starts inside hits nothing.
    std::optional<float> RayDistance(Vec3 origin, Vec3 direction, float length) const;

    bool operator==(const Shape&) const = default;

    BOOST_DESCRIBE_CLASS(Shape, (), (Center, Rotation, HalfSize, Radius), (), ())
};

} // namespace engine
