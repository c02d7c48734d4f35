#pragma once

#include "engine/backend/Gl.h"
#include "engine/render/DrawList.h"

#include <glm/ext/vector_int4_sized.hpp>
#include <glm/ext/vector_uint4_sized.hpp>

#include <vector>

namespace engine
{

/// Draws any number of particles or shadows in one call.
class QuadPainter
{
public:
    QuadPainter();

    void Paint(std::span<const QuadDraw> quads, const Mat4& viewProjection);

private:
    struct Corner
    {
        Vec3 Position;
        glm::u8vec4 Color;
        glm::i8vec4 SidesAndShape;
    };

    gl::Program program_{{"shaders/quad.vert"}, {"shaders/quad.frag"}};
    gl::Geometry geometry_;
    std::vector<Corner> corners_;
};

} // namespace engine
