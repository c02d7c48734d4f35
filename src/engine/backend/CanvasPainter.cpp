#include "engine/backend/CanvasPainter.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine
{
namespace
{

/// A larger sprite is drawn from a raster of this side.
constexpr float LargestRaster = 1400;
const std::array<Vec2, 6> TwoTriangles{{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}};

/// With room for several screens' worth of rasters.
int AtlasSide()
{
    constexpr float DensestForSmall = 0.65f;
    constexpr int Small = 2048;
    return Canvas::PixelsPerUnit() > DensestForSmall ? 2 * Small : Small;
}

/// Pixels to a unit of the widget in its rasters. It moves in one big step, or every frame of a tween would need
/// rasters of its own.
float DensityOf(const WidgetFrame& frame)
{
    constexpr float MostMagnification = 1.25f;
    const float density = Canvas::PixelsPerUnit();
    return glm::length(frame.Axes[1]) > density * MostMagnification ? 2 * density : density;
}

/// Texels and pixels can be made to coincide.
bool IsAligned(const WidgetFrame& frame)
{
    return frame.Axes == glm::mat2(DensityOf(frame));
}

/// The nearest place whose corners lie between pixels.
Area Snapped(const SpritePatch& patch, const WidgetFrame& frame)
{
    const Vec2 low = glm::round(frame.ToScreen(patch.Target.Min));
    // The pieces of a sprite must meet, while a whole one must keep the size of its raster.
    const bool isWhole = patch.Picture && patch.Source.Size() == Vec2(1);
    const Vec2 high = glm::round(isWhole ? low + frame.Axes * patch.Target.Size() : frame.ToScreen(patch.Target.Max));
    return {frame.ToLocal(low), frame.ToLocal(high)};
}

float RoundedTo(float step, float value)
{
    return std::round(value / step) * step;
}

float ShareLeftOfPen(TextAlign align)
{
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

} // namespace

CanvasPainter::CanvasPainter()
    : geometry_(sizeof(Corner), {{gl::Attribute::Floats, 2, offsetof(Corner, Position)},
                                 {gl::Attribute::Floats, 2, offsetof(Corner, Texel)},
                                 {gl::Attribute::Fractions, 4, offsetof(Corner, Tint)}}),
      atlas_(AtlasSide())
{
    ResetAtlas();
}

void CanvasPainter::Paint()
{
    if (atlas_.Side() != AtlasSide())
    {
        atlas_ = Atlas(AtlasSide());
        ResetAtlas();
    }
    Collect();
    // Once more, without what earlier screens and window sizes have left behind.
    if (atlas_.HasOverflowed())
    {
        ResetAtlas();
        Collect();
    }
    if (corners_.empty())
        return;

    gl::SetState(gl::Blend::Premultiplied, gl::Depth::Ignore);
    program_.Use();
    program_.Set("screenSize", Screen::Get().Size);
    program_.Set("atlasSide", static_cast<float>(atlas_.Side()));
    atlas_.Bind();
    geometry_.SetVertices(std::as_bytes(std::span(corners_)));
    geometry_.DrawVertices(0, corners_.size());
}

void CanvasPainter::Collect()
{
    corners_.clear();
    PaintCanvases(*this);
}

void CanvasPainter::ResetAtlas()
{
    atlas_.Clear();
    spriteTiles_.clear();
    glyphTiles_.clear();
    Bitmap white({1, 1});
    white.At(0, 0) = glm::u8vec4(FullByte);
    whiteTile_ = atlas_.Add(white);
}

void CanvasPainter::Draw(const SpritePatch& patch, const WidgetFrame& frame)
{
    const Area& tile = patch.Picture ? TileOf(*patch.Picture, patch.PictureSize * DensityOf(frame)) : whiteTile_;
    AddQuad(frame, IsAligned(frame) ? Snapped(patch, frame) : patch.Target,
            {tile.At(patch.Source.Min), tile.At(patch.Source.Max)}, patch.Tint);
}

void CanvasPainter::Draw(const Text& text, const WidgetFrame& frame)
{
    constexpr float SizeStep = 0.5f;
    fit_.Fit(text, frame.Extent.Size(), [this](std::string_view line) { return typeface_.WidthOf(line); });

    const float density = DensityOf(frame);
    const float size = std::max(RoundedTo(SizeStep, fit_.Size * density), SizeStep);
    const float alpha = text.Color.A * frame.Alpha;
    if (text.Outline + text.Shadow > 0)
        DrawLines(text, frame, {.Size = size, .Outline = text.Outline * density, .Shadow = text.Shadow * density},
                  text.OutlineColor.WithAlpha(text.OutlineColor.A * alpha));
    DrawLines(text, frame, {.Size = size}, text.Color.WithAlpha(alpha));
}

void CanvasPainter::DrawLines(const Text& text, const WidgetFrame& frame, GlyphStyle style, Color tint)
{
    constexpr float PhaseStep = 0.5f;
    const float density = DensityOf(frame);
    const float share = ShareLeftOfPen(text.Align);

    // In pixels of the rasters, from the point that the lines are aligned with.
    WidgetFrame pixels{frame.ToScreen(frame.Extent.At({share, 0.5f})), frame.Axes / density, {}};
    if (IsAligned(frame))
        pixels.Origin = glm::round(pixels.Origin);

    const float linesBelow = static_cast<float>(fit_.Lines.size()) - 1;
    float baseline = (linesBelow * TextFit::LineSpacing - typeface_.CapHeight()) / 2 * style.Size;
    for (const std::string_view line : fit_.Lines)
    {
        const float start = -share * typeface_.WidthOf(line);
        typeface_.LayOut(line, [&](const GlyphShape& shape, float advance) {
            if (shape.IsBlank())
                return;
            const float x = RoundedTo(PhaseStep, (start + advance) * style.Size);
            const Vec2 pen(std::floor(x), std::round(baseline));
            style.Phase = x - pen.x;
            const GlyphTile& tile = TileOf(shape, style);
            AddQuad(pixels, {pen + tile.Place.Min, pen + tile.Place.Max}, tile.Texels, tint);
        });
        baseline -= TextFit::LineSpacing * style.Size;
    }
}

void CanvasPainter::AddQuad(const WidgetFrame& frame, const Area& place, const Area& texels, Color tint)
{
    // The atlas had no room for it.
    if (texels.Max == Vec2())
        return;
    const Vec4 premultiplied = glm::clamp(tint.WithAlpha(1).ToVector() * tint.A, 0.0f, 1.0f);
    for (const Vec2& corner : TwoTriangles)
        corners_.push_back({frame.ToScreen(place.At(corner)), texels.At(corner), premultiplied * FullByte + 0.5f});
}

const Area& CanvasPainter::TileOf(const Sprite& sprite, Vec2 pixels)
{
    // Rasters keep their sprite's proportions. What is drawn out of proportion is a soft gradient, and can be blown up.
    const Vec2 scales = glm::min(pixels, LargestRaster) / sprite.Size;
    const int width = std::max(RoundToInt(std::min(scales.x, scales.y) * sprite.Size.x), 1);
    if (const auto known = spriteTiles_.find({&sprite, width}); known != spriteTiles_.end())
        return known->second;

    Area tile = atlas_.Add(Rasterize(sprite, width));
    // A raster may have a column or a row to spare, on the right and at the bottom.
    const Vec2 used = glm::min(sprite.Size * (static_cast<float>(width) / sprite.Size.x), tile.Size());
    tile = {{tile.Min.x, tile.Max.y - used.y}, {tile.Min.x + used.x, tile.Max.y}};
    return spriteTiles_[{&sprite, width}] = tile;
}

const CanvasPainter::GlyphTile& CanvasPainter::TileOf(const GlyphShape& shape, const GlyphStyle& style)
{
    if (const auto known = glyphTiles_.find({&shape, style}); known != glyphTiles_.end())
        return known->second;
    const GlyphPicture picture = shape.Draw(style);
    const Area place{picture.Offset, picture.Offset + picture.Pixels.Size()};
    return glyphTiles_[{&shape, style}] = {atlas_.Add(picture.Pixels), place};
}

} // namespace engine
