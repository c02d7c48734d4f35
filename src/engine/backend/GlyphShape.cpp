/*
 * Turns one large coverage map of a glyph into pictures at smaller sizes. The constructor works
 * out once how far each sample lies from the ink in its row. Draw then converts its pixels to
 * samples of the large drawing and asks for their averaged coverage and, with an outline or a
 * shadow, for their distance from the ink. Rows run from the bottom up throughout.
 */
#include "engine/backend/GlyphShape.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

/// How much of the sample at `index` lies between `from` and `to`.
float Overlap(int index, float from, float to)
{
    // Holds only for samples that touch the range, as others would come out negative; the loop
    // bounds in CoverageOf see to that. Sample 3 in a range from 3.25 to 11.25 gives 4 - 3.25 =
    // 0.75.
    return std::min(static_cast<float>(index + 1), to) - std::max(static_cast<float>(index), from);
}

} // namespace

GlyphShape::GlyphShape(Grid<std::uint8_t> coverage, glm::ivec2 offset)
    : coverage_(std::move(coverage)), rowDistances_(coverage_.Size()), offset_(offset)
{
    const glm::ivec2 size = coverage_.Size();
    // Looks for ink to the left, then to the right. With ink only in the third of five samples,
    // the first pass leaves 193, 194, 0, 1, 2 and the second makes that 2, 1, 0, 1, 2.
    for (int y = 0; y < size.y; ++y)
    {
        float distance = MasterSize;
        for (int x = 0; x < size.x; ++x)
            rowDistances_.At(x, y) = distance = coverage_.At(x, y) > FullByte / 2 ? 0 : distance + 1;
        for (int x = size.x - 2; x >= 0; --x)
            rowDistances_.At(x, y) = std::min(rowDistances_.At(x, y), rowDistances_.At(x + 1, y) + 1);
    }
}

GlyphPicture GlyphShape::Draw(const GlyphStyle& style) const
{
    const float samplesPerPixel = MasterSize / style.Size;
    const Vec2 corner = Vec2(offset_) / samplesPerPixel + Vec2(style.Phase, 0);
    const float margin = style.Outline + 1;
    const glm::ivec2 low = glm::floor(corner - margin - Vec2(0, style.Shadow));
    const glm::ivec2 high = glm::ceil(corner + Vec2(coverage_.Size()) / samplesPerPixel + margin);

    const auto alphaAt = [&](Vec2 pixel) {
        const Vec2 sample = (pixel - corner) * samplesPerPixel;
        const float covered = CoverageOf(sample, samplesPerPixel);
        if (style.Outline + style.Shadow == 0)
            return covered;
        // Left open under the glyph, or a fading text would darken.
        if (covered > 1 - 1 / FullByte)
            return 0.0f;
        const float distance =
            DistanceFrom(sample + samplesPerPixel / 2, style.Shadow * samplesPerPixel, margin * samplesPerPixel);
        // The edge fades over one pixel: with an Outline of 2, a distance of 1.5 pixels gives 1, 2
        // gives 0.5 and 2.5 gives 0.
        return std::clamp(style.Outline + 0.5f - distance / samplesPerPixel, 0.0f, 1.0f);
    };

    GlyphPicture picture{Bitmap(high - low), low};
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x)
            picture.Pixels.At(x - low.x, y - low.y) = glm::u8vec4(std::lround(alphaAt(Vec2(x, y)) * FullByte));
    return picture;
}

float GlyphShape::CoverageOf(Vec2 corner, float side) const
{
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(corner)), 0);
    const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(corner + side)), coverage_.Size());
    float sum = 0;
    for (int y = first.y; y < end.y; ++y)
    {
        float row = 0;
        for (int x = first.x; x < end.x; ++x)
            row += Overlap(x, corner.x, corner.x + side) * coverage_.At(x, y);
        sum += Overlap(y, corner.y, corner.y + side) * row;
    }
    return std::min(sum / (side * side * FullByte), 1.0f);
}

float GlyphShape::DistanceFrom(Vec2 point, float drop, float reach) const
{
    const glm::ivec2 size = coverage_.Size();
    const int column = std::clamp(static_cast<int>(point.x), 0, size.x - 1);
    const float beside = std::max({-point.x, point.x - static_cast<float>(size.x), 0.0f});
    const int end = std::min(static_cast<int>(point.y + drop + reach) + 1, size.y);

    float nearestSquared = reach * reach;
    for (int y = std::max(static_cast<int>(point.y - reach), 0); y < end; ++y)
    {
        // Smeared downwards, a row spans from y - drop to y + 1, and a point within that has no
        // vertical gap. With a drop of 16, a row 20 above the point is 4 away.
        const float above = static_cast<float>(y) - point.y;
        const Vec2 gap(beside + rowDistances_.At(column, y), std::max({above - drop, -above - 1, 0.0f}));
        nearestSquared = std::min(nearestSquared, LengthSquared(gap));
    }
    return std::sqrt(nearestSquared);
}

} // namespace engine
