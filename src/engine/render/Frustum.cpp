/*
 * Takes the six planes out of a view-projection matrix and tests boxes and spheres against them.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

namespace engine
{

Frustum::Frustum(const Mat4& viewProjection)
{
    // A point is in view when its clip x, y and z lie between -w and w. Each plane is one of those
    // conditions, as a sum or difference of matrix rows.
    const Mat4 rows = glm::transpose(viewProjection);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // Unit normals make the dot products true distances, which can be compared with a radius.
    for (Vec4& plane : planes_)
        plane /= glm::length(Vec3(plane));
}

bool Frustum::Touches(const Bounds& box) const
{
    const Vec4 center(box.Center(), 1);
    const Vec3 halfSize = box.Size() * 0.5f;
    // The right side is how far the box extends along the plane's normal.
    return std::ranges::all_of(
        planes_, [&](Vec4 plane) { return glm::dot(plane, center) >= -glm::dot(glm::abs(Vec3(plane)), halfSize); });
}

bool Frustum::Touches(Vec3 center, float radius) const
{
    return std::ranges::all_of(planes_, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

} // namespace engine
