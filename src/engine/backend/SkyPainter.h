#pragma once

#include "engine/backend/Gl.h"
#include "engine/render/DrawList.h"

namespace engine
{

/// Fills whatever nothing opaque has covered with the sky's gradient.
class SkyPainter
{
public:
    void Paint(const DrawList& list) const;

private:
    gl::Program program_{{"shaders/screen.vert"}, {"shaders/sky.frag"}};
    gl::Geometry triangle_ = gl::ScreenTriangle();
};

} // namespace engine
