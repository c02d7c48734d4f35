/*
 * Paints a widget's rectangle as one patch, a row of tiles or a grid of nine, depending on the
 * sprite and the fit. Paint prepares a patch for the whole rectangle, and the helpers take copies
 * of it and narrow the source and target for each piece.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

#include <algorithm>
#include <array>

namespace engine
{
namespace
{

void PaintTiled(SpritePatch patch, const WidgetFrame& frame, Painter& painter)
{
    // The tile is as high as the rectangle and keeps the sprite's proportions: at height 100, a 64
    // x 32 sprite is 200 wide.
    patch.PictureSize.x = patch.PictureSize.y * patch.Picture->Size.x / patch.Picture->Size.y;
    for (; patch.Target.Min.x < frame.Extent.Max.x; patch.Target.Min.x = patch.Target.Max.x)
    {
        patch.Target.Max.x = std::min(patch.Target.Min.x + patch.PictureSize.x, frame.Extent.Max.x);
        // The last tile is cut, not squeezed. In a width of 450 the third tile has 50 units left
        // and shows 0.25 of the picture.
        patch.Source.Max.x = patch.Target.Size().x / patch.PictureSize.x;
        painter.Draw(patch, frame);
    }
}

/// The four lines each way that cut an area into its corners, its edges and its middle.
std::array<Vec2, 4> Cuts(const Area& area, Vec2 border)
{
    return {area.Min, area.Min + border, area.Max - border, area.Max};
}

void PaintSliced(SpritePatch patch, float borderScale, const WidgetFrame& frame, Painter& painter)
{
    const Sprite& sprite = *patch.Picture;
    // A sprite without a top and bottom border is scaled to the rectangle's height, so its ends
    // keep their proportions.
    const float scale = sprite.Border.y > 0 ? borderScale : frame.Extent.Size().y / sprite.Size.y;
    patch.PictureSize = sprite.Size * scale;
    const std::array sources = Cuts(patch.Source, sprite.Border / sprite.Size);
    // A border takes at most half the rectangle, or opposite corners would overlap: 40 units in a
    // width of 60 become 30 a side, and the empty middle is skipped below.
    const std::array targets = Cuts(frame.Extent, glm::min(sprite.Border * scale, frame.Extent.Size() / 2.0f));

    for (std::size_t row = 0; row < 3; ++row)
    {
        for (std::size_t column = 0; column < 3; ++column)
        {
            patch.Source = {{sources[column].x, sources[row].y}, {sources[column + 1].x, sources[row + 1].y}};
            patch.Target = {{targets[column].x, targets[row].y}, {targets[column + 1].x, targets[row + 1].y}};
            if (patch.Target.Size().x > 0 && patch.Target.Size().y > 0)
                painter.Draw(patch, frame);
        }
    }
}

} // namespace

void Image::Adjust(WidgetFrame& frame) const
{
    if (FadesChildren)
        frame.Alpha *= Color.A;
}

void Image::Paint(const WidgetFrame& frame, Painter& painter) const
{
    const Vec2 size = frame.Extent.Size();
    // Adjust has already put this alpha into the frame; multiplying again would turn 0.5 into
    // 0.25.
    const float alpha = FadesChildren ? frame.Alpha : frame.Alpha * Color.A;
    if (alpha <= 0 || size.x <= 0 || size.y <= 0)
        return;

    const SpritePatch whole{
        .Picture = Sprite.get(), .PictureSize = size, .Target = frame.Extent, .Tint = Color.WithAlpha(alpha)};
    // Tiling comes first, so a tiled sprite's border is ignored.
    if (Sprite && Fit == ImageFit::Tile)
        PaintTiled(whole, frame, painter);
    else if (Sprite && Sprite->Border != Vec2())
        PaintSliced(whole, BorderScale, frame, painter);
    else
        painter.Draw(whole, frame);
}

} // namespace engine
