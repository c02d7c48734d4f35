/*
 * Converts between angles, directions, rotations and matrices, and brings numbers into the range
 * of int. FromEuler and ToEuler depend on the same order and signs of the turns, so they must
 * change together. The results in int are clamped before the cast, which is undefined for a
 * floating-point value out of range.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{
namespace
{

using IntLimits = std::numeric_limits<int>;

int ClampToInt(double whole)
{
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, IntLimits::min(), IntLimits::max()));
}

float ToPositiveDegrees(float radians)
{
    // Rounding noise just below zero must read as 0, not as 360.
    constexpr float Noise = 1e-4f;
    const float degrees = radians / RadiansPerDegree;
    // -90 becomes 270, while -0.00005 becomes 0.
    return degrees < -Noise ? degrees + 360 : std::max(0.0f, degrees);
}

} // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    const Vec3 half = Size() * 0.5f;
    Vec3 reach;
    // Each half side adds its absolute share to every world axis: half sizes (1, 2, 3) turned by
    // 90 degrees about y reach (3, 2, 1).
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return Around(Vec3(matrix * Vec4(Center(), 1)), reach);
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = degrees * RadiansPerDegree;
    return glm::angleAxis(radians.y, WorldUp) * glm::angleAxis(radians.x, WorldRight) *
           glm::angleAxis(radians.z, WorldForward);
}

Vec3 ToEuler(Quat rotation)
{
    // With the turns of FromEuler, forward.y is -sin(pitch), while right.y and up.y are the sine
    // and cosine of roll, both times cos(pitch).
    const Vec3 right = rotation * WorldRight;
    const Vec3 up = rotation * WorldUp;
    const Vec3 forward = rotation * WorldForward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    constexpr float Vertical = 1e-4f;
    if (level < Vertical)
        return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

std::optional<Quat> LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = NormalizedOrZero(forward);
    if (z == Vec3{})
        return std::nullopt;
    Vec3 x = NormalizedOrZero(glm::cross(up, z));
    // `up` is parallel to z or too short, so another axis steps in. The test picks one that can't
    // be parallel to z: for z = (0, 1, 0) it is WorldForward.
    if (x == Vec3{})
        x = glm::normalize(glm::cross(std::abs(z.z) < 0.5f ? WorldForward : WorldUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

int RoundToInt(float value)
{
    return ClampToInt(std::nearbyint(value));
}

int FloorToInt(float value)
{
    return ClampToInt(std::floor(value));
}

int SaturatingAdd(long long a, long long b)
{
    // Two ints can't overflow a long long, so 2147483647 + 1 reaches the clamp intact and gives
    // 2147483647.
    return static_cast<int>(std::clamp<long long>(a + b, IntLimits::min(), IntLimits::max()));
}

} // namespace engine
