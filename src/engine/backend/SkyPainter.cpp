#include "engine/backend/SkyPainter.h"

namespace engine
{

void SkyPainter::Paint(const DrawList& list) const
{
    // Up to the horizon the sky has the colour that the frame was cleared with.
    const Mat4 toWorld = glm::inverse(list.ViewProjection);
    const Vec4 farTop = toWorld * Vec4(0, 1, 1, 1);
    if (farTop.y / farTop.w <= list.CameraPosition.y)
        return;

    gl::SetState(gl::Blend::Replace, gl::Depth::Test);
    program_.Use();
    program_.Set("inverseViewProjection", toWorld);
    program_.Set("cameraPosition", list.CameraPosition);
    program_.Set("zenithColor", Vec3(list.Air.ZenithColor.ToVector()));
    program_.Set("horizonColor", Vec3(list.Air.HorizonColor.ToVector()));
    triangle_.DrawVertices(0, 3);
}

} // namespace engine
