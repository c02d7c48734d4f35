#pragma once

#include "engine/backend/Bitmap.h"

#include <compare>
#include <cstdint>

namespace engine
{

/// How one copy of a glyph is drawn, in pixels.
struct GlyphStyle
{
    /// The font size.
    float Size = 0;
    /// How far right of a pixel's edge the pen stands.
    float Phase = 0;
    /// With either of these the picture is what lies round the glyph, and not the glyph itself.
    float Outline = 0;
    float Shadow = 0;

    auto operator<=>(const GlyphStyle&) const = default; // NOLINT(modernize-use-nullptr)
};

/// White, with the coverage as its alpha.
struct GlyphPicture
{
    Bitmap Pixels;
    /// Of the bottom left corner, from the pen's pixel on the baseline.
    glm::ivec2 Offset;
};

/// A glyph drawn once, large, from which it is made at any smaller size and with any outline. That is much faster than
/// asking the font each time, and the font's own outlines come only in whole pixels.
class GlyphShape
{
public:
    /// The font size of the large drawing.
    static constexpr int MasterSize = 192;

    /// `offset` is that of the coverage's bottom left corner from the pen.
    GlyphShape(Grid<std::uint8_t> coverage, glm::ivec2 offset);

    bool IsBlank() const { return coverage_.Values().empty(); }
    GlyphPicture Draw(const GlyphStyle& style) const;

private:
    // In samples of the large drawing, from its corner.

    /// The share of a square that the glyph covers.
    float CoverageOf(Vec2 corner, float side) const;
    /// To the glyph smeared `drop` downwards; at most `reach`.
    float DistanceFrom(Vec2 point, float drop, float reach) const;

    Grid<std::uint8_t> coverage_;
    /// How many samples lie between each one and the glyph in its own row.
    Grid<float> rowDistances_;
    glm::ivec2 offset_;
};

} // namespace engine
