#pragma once

#include "engine/backend/Atlas.h"
#include "engine/backend/Typeface.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextFit.h"

#include <map>
#include <vector>

namespace engine
{

/// Draws every canvas in one call. Sprites and glyphs are rasterised into an atlas the first time they are needed at
/// a size, and land on whole pixels while their widget is neither turned nor scaled.
class CanvasPainter final : private Painter
{
public:
    CanvasPainter();

    /// Over whatever the bound target holds, at the Screen's size.
    void Paint();

private:
    struct Corner
    {
        Vec2 Position;
        Vec2 Texel;
        glm::u8vec4 Tint;
    };

    struct GlyphTile
    {
        Area Texels;
        /// In pixels from the pen.
        Area Place;
    };

    void Draw(const SpritePatch& patch, const WidgetFrame& frame) override;
    void Draw(const Text& text, const WidgetFrame& frame) override;
    /// One layer of the fitted text: its outline or its letters.
    void DrawLines(const Text& text, const WidgetFrame& frame, GlyphStyle style, Color tint);
    void AddQuad(const WidgetFrame& frame, const Area& place, const Area& texels, Color tint);

    void Collect();
    void ResetAtlas();
    const Area& TileOf(const Sprite& sprite, Vec2 pixels);
    const GlyphTile& TileOf(const GlyphShape& shape, const GlyphStyle& style);

    gl::Program program_{{"shaders/canvas.vert"}, {"shaders/canvas.frag"}};
    gl::Geometry geometry_;
    Typeface typeface_{"fonts/display.otf"};
    Atlas atlas_;
    Area whiteTile_;
    /// By width in pixels.
    std::map<std::pair<const Sprite*, int>, Area> spriteTiles_;
    std::map<std::pair<const GlyphShape*, GlyphStyle>, GlyphTile> glyphTiles_;
    TextFit fit_;
    std::vector<Corner> corners_;
};

} // namespace engine
