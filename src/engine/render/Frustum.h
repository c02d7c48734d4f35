#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine
{

/// The six planes around what a camera sees.
class Frustum
{
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    /// False only for a shape that lies wholly beyond one of the planes.
    bool Touches(const Bounds& box) const;
    bool Touches(Vec3 center, float radius) const;

private:
    /// Unit normals that point inwards, with the offset in w.
    std::array<Vec4, 6> planes_;
};

} // namespace engine
