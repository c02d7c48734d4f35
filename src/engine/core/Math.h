#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <numbers>
#include <optional>

/// The frame is left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise.
/// Vectors start as zero, rotations and matrices as the identity.
namespace engine
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float RadiansPerDegree = Pi / 180;

inline const Vec3 WorldRight{1, 0, 0};
inline const Vec3 WorldUp{0, 1, 0};
inline const Vec3 WorldForward{0, 0, 1};

/// A colour channel of 1, stored in a byte.
inline constexpr float FullByte = 255;

/// A display colour with straight alpha, each channel from 0 to 1. Starts as opaque white.
struct Color
{
    float R = 1, G = 1, B = 1, A = 1;

    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Vec4 ToVector() const { return {R, G, B, A}; }
    static Color FromVector(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    bool operator==(const Color&) const = default;
};

/// An axis-aligned box.
struct Bounds
{
    Vec3 Min, Max;

    static Bounds Around(Vec3 center, Vec3 halfSize) { return {center - halfSize, center + halfSize}; }

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    Bounds Joined(const Bounds& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    /// The smallest axis-aligned box that holds this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
    bool Overlaps(const Bounds& other) const
    {
        return Min.x <= other.Max.x && other.Min.x <= Max.x && Min.z <= other.Max.z && other.Min.z <= Max.z &&
               Min.y <= other.Max.y && other.Min.y <= Max.y;
    }
};

template <class Vector>
float LengthSquared(Vector v)
{
    return glm::dot(v, v);
}

template <class Vector>
float DistanceSquared(Vector a, Vector b)
{
    return LengthSquared(a - b);
}

/// `v` at length 1, or zero when it is too short to have a direction.
template <class Vector>
Vector NormalizedOrZero(Vector v)
{
    constexpr float ShortestLength = 1e-5f;
    const float length = glm::length(v);
    return length > ShortestLength ? v / length : Vector{};
}

/// `v` laid flat on the ground.
inline Vec3 Flattened(Vec3 v)
{
    return {v.x, 0, v.z};
}

/// The x and z of `v`: its place on a map.
inline Vec2 ToMap(Vec3 v)
{
    return {v.x, v.z};
}

inline Vec3 FromMap(Vec2 v)
{
    return {v.x, 0, v.y};
}

/// The rotation that turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation whose z axis is `forward`; none for a direction of no length.
std::optional<Quat> LookRotation(Vec3 forward, Vec3 up = WorldUp);
/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// The nearest integer, halves going to the even neighbour; stops at the ends of int, and is 0 for NaN.
int RoundToInt(float value);
/// Rounds down; stops at the ends of int, and is 0 for NaN.
int FloorToInt(float value);
/// A sum that stops at the ends of int.
int SaturatingAdd(long long a, long long b);

} // namespace engine
