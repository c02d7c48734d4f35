#include "engine/physics/Shape.h"

#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

Vec3 ToLocal(const Shape& shape, Vec3 point)
{
    return glm::conjugate(shape.Rotation) * (point - shape.Center);
}

/// From the nearest point of the core to a point, both in the shape's own space.
Vec3 BeyondCore(const Shape& shape, Vec3 localPoint)
{
    return localPoint - glm::clamp(localPoint, -shape.HalfSize, shape.HalfSize);
}

/// A sphere's or a capsule's core: the points from `Middle - Half` to `Middle + Half`.
struct Segment
{
    glm::dvec3 Middle;
    glm::dvec3 Half;
};

Segment CoreOf(const Shape& round)
{
    return {round.Center, round.Rotation * round.HalfSize};
}

/// In closed form, and in double precision, so that the tip of a long capsule counts as much as its middle.
float SegmentsDistanceSquared(const Segment& a, const Segment& b)
{
    const glm::dvec3 between = (a.Middle - a.Half) - (b.Middle - b.Half);
    const glm::dvec3 alongA = a.Half * 2.0;
    const glm::dvec3 alongB = b.Half * 2.0;
    const double lengthA = glm::dot(alongA, alongA);
    const double lengthB = glm::dot(alongB, alongB);
    const double towardA = glm::dot(alongA, between);
    const double towardB = glm::dot(alongB, between);
    const double skew = glm::dot(alongA, alongB);

    // The nearest points are at s along a and t along b, both from 0 to 1.
    double s = 0;
    double t = 0;
    const auto nearestOnA = [&](double on) { return lengthA > 0 ? std::clamp((on - towardA) / lengthA, 0.0, 1.0) : 0; };
    if (lengthB == 0)
    {
        s = nearestOnA(0);
    }
    else
    {
        const double parallelness = lengthA * lengthB - skew * skew;
        s = parallelness > 0 ? std::clamp((skew * towardB - towardA * lengthB) / parallelness, 0.0, 1.0) : 0;
        t = (skew * s + towardB) / lengthB;
        if (t < 0 || t > 1)
        {
            t = std::clamp(t, 0.0, 1.0);
            s = nearestOnA(skew * t);
        }
    }
    const glm::dvec3 gap = between + alongA * s - alongB * t;
    return static_cast<float>(glm::dot(gap, gap));
}

/// Along a segment the distance to a box first falls and then rises, so halving the span by the sign of its slope
/// closes in on the lowest point. The span's ends are measured too, so a tip is reached exactly.
float BoxSegmentDistanceSquared(const Shape& box, const Segment& segment)
{
    constexpr double Precision = 1e-6;
    constexpr int MostHalvings = 64;
    const glm::dvec3 middle = glm::conjugate(glm::dquat(box.Rotation)) * (segment.Middle - glm::dvec3(box.Center));
    const glm::dvec3 half = glm::conjugate(glm::dquat(box.Rotation)) * segment.Half;
    const glm::dvec3 core(box.HalfSize);
    const auto beyond = [&](double t) {
        const glm::dvec3 point = middle + half * t;
        return point - glm::clamp(point, -core, core);
    };
    const double halfLength = glm::length(half);
    double low = -1;
    double high = 1;
    for (int i = 0; i < MostHalvings && (high - low) * halfLength > Precision; ++i)
    {
        const double mid = (low + high) / 2;
        (glm::dot(beyond(mid), half) > 0 ? high : low) = mid;
    }
    const double nearest = std::min(glm::dot(beyond(low), beyond(low)), glm::dot(beyond(high), beyond(high)));
    return static_cast<float>(nearest);
}

/// The squared distance between any shape's core and a sphere's or capsule's.
float CoreDistanceSquared(const Shape& shape, const Shape& round)
{
    return shape.IsBox() ? BoxSegmentDistanceSquared(shape, CoreOf(round))
                         : SegmentsDistanceSquared(CoreOf(shape), CoreOf(round));
}

/// Two boxes are apart exactly when their shadows are, on a face's normal or on the cross of two edges.
bool BoxesOverlap(const Shape& a, const Shape& b)
{
    const glm::mat3 axesA = glm::mat3_cast(a.Rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.Rotation);
    const auto separates = [&](Vec3 axis) {
        const float reach = glm::dot(glm::abs(axis * axesA), a.HalfSize) + glm::dot(glm::abs(axis * axesB), b.HalfSize);
        return std::abs(glm::dot(b.Center - a.Center, axis)) > reach;
    };
    for (int i = 0; i < 3; ++i)
    {
        if (separates(axesA[i]) || separates(axesB[i]))
            return false;
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(axesA[i], axesB[j])))
                return false;
    }
    return true;
}

/// Whether the first `length` of the ray comes within `reach` of the middle on every axis, in the shape's own space.
bool PassesWithin(Vec3 start, Vec3 along, float length, Vec3 reach)
{
    float enter = 0;
    float leave = length;
    for (int axis = 0; axis < 3; ++axis)
    {
        if (along[axis] == 0)
        {
            if (std::abs(start[axis]) > reach[axis])
                return false;
            continue;
        }
        const float toLow = (-reach[axis] - start[axis]) / along[axis];
        const float toHigh = (reach[axis] - start[axis]) / along[axis];
        enter = std::max(enter, std::min(toLow, toHigh));
        leave = std::min(leave, std::max(toLow, toHigh));
    }
    return enter <= leave;
}

} // namespace

Shape Shape::Capsule(Vec3 center, Quat rotation, float radius, float length)
{
    return {center, rotation, {0, std::max(length * 0.5f - radius, 0.0f), 0}, radius};
}

Shape Shape::Placed(Vec3 position, Quat rotation, Vec3 scale) const
{
    const bool isUniform = scale.x == scale.y && scale.y == scale.z;
    const Vec3 stretch = glm::abs(isUniform ? scale : glm::conjugate(Rotation) * scale);
    const float girth = std::max({stretch.x, stretch.z, HalfSize.y > 0 ? 0 : stretch.y});
    return {position + rotation * (Center * scale), rotation * Rotation, HalfSize * stretch, Radius * girth};
}

Bounds Shape::Extent() const
{
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    const Vec3 reach = glm::abs(axes[0]) * HalfSize.x + glm::abs(axes[1]) * HalfSize.y + glm::abs(axes[2]) * HalfSize.z;
    return Bounds::Around(Center, reach + Radius);
}

Vec3 Shape::ClosestPoint(Vec3 point) const
{
    const Vec3 beyond = BeyondCore(*this, ToLocal(*this, point));
    const float distance = glm::length(beyond);
    return distance <= Radius ? point : point - Rotation * beyond * (1 - Radius / distance);
}

bool Shape::Overlaps(const Shape& other) const
{
    if (IsEmpty() || other.IsEmpty())
        return false;
    if (IsBox() && other.IsBox())
        return BoxesOverlap(*this, other);

    // A sphere is the cheapest to measure against the other's core, a capsule the next.
    const bool measuresOther = IsBox() || (!other.IsBox() && other.HalfSize.y <= HalfSize.y);
    const float reach = Radius + other.Radius;
    return (measuresOther ? CoreDistanceSquared(*this, other) : CoreDistanceSquared(other, *this)) <= reach * reach;
}

std::optional<float> Shape::RayDistance(Vec3 origin, Vec3 direction, float length) const
{
    constexpr int MostAdvances = 32;
    constexpr float Contact = 1e-4f;
    // The march takes a ray to be in once it comes within `Contact` of the shape, and its sums round by a little more
    // the farther it goes. A ray that passes the shape's box by more than both misses, as most rays do: say so at once.
    constexpr float Rounding = 1e-5f;
    const Vec3 start = ToLocal(*this, origin);
    const Vec3 along = glm::conjugate(Rotation) * direction;
    const float slack = Contact + Rounding * (1 + glm::length(start) + length);
    if (!PassesWithin(start, along, length, HalfSize + Radius + slack))
        return std::nullopt;

    // Nothing of a convex shape lies before the plane through its nearest point, so the ray can jump to that plane.
    float travelled = 0;
    for (int advance = 0; advance < MostAdvances && travelled <= length; ++advance)
    {
        const Vec3 beyond = BeyondCore(*this, start + along * travelled);
        const float coreDistance = glm::length(beyond);
        if (coreDistance - Radius <= Contact)
            return advance > 0 ? std::optional(travelled) : std::nullopt;
        const float closing = -glm::dot(beyond, along) / coreDistance;
        if (closing <= 0)
            break;
        travelled += (coreDistance - Radius) / closing;
    }
    return std::nullopt;
}

} // namespace engine
