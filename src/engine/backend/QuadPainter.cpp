/*
 * Turns each quad into six coloured corners and draws them all from one vertex buffer, in the
 * order given. The corner list is a member, so its memory is reused from call to call.
 */
#include "engine/backend/QuadPainter.h"

#include <array>

namespace engine
{
namespace
{

// The sides are at -1 and 1, so a quad's Right and Up are half its width and height.
const std::array<Vec2, 6> TwoTriangles{{{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}};

/// Light that is added is a premultiplied colour that covers nothing, so one blend serves both kinds.
glm::u8vec4 Premultiplied(const QuadDraw& quad)
{
    // White at half opacity becomes 0.5, 0.5, 0.5, 0.5, or with Additive at 1, 0.5, 0.5, 0.5, 0,
    // which hides nothing behind it.
    const Vec4 color = Vec4(Vec3(quad.Tint.ToVector()), 1 - quad.Additive) * quad.Tint.A;
    return glm::clamp(color, 0.0f, 1.0f) * FullByte + 0.5f;
}

} // namespace

QuadPainter::QuadPainter()
    : geometry_(sizeof(Corner), {{gl::Attribute::Floats, 3, offsetof(Corner, Position)},
                                 {gl::Attribute::Fractions, 4, offsetof(Corner, Color)},
                                 {gl::Attribute::SignedBytes, 4, offsetof(Corner, SidesAndShape)}})
{
}

void QuadPainter::Paint(std::span<const QuadDraw> quads, const Mat4& viewProjection)
{
    if (quads.empty())
        return;
    corners_.clear();
    for (const QuadDraw& quad : quads)
    {
        const glm::u8vec4 color = Premultiplied(quad);
        for (const Vec2& side : TwoTriangles)
            corners_.push_back({quad.Center + quad.Right * side.x + quad.Up * side.y, color,
                                glm::i8vec4(side, static_cast<int>(quad.Shape), 0)});
    }

    gl::SetState(gl::Blend::Premultiplied, gl::Depth::Test);
    program_.Use();
    program_.Set("viewProjection", viewProjection);
    geometry_.SetVertices(std::as_bytes(std::span(corners_)));
    geometry_.DrawVertices(0, corners_.size());
}

} // namespace engine
