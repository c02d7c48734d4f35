#pragma once

#include "engine/ui/Widget.h"

namespace engine
{

struct Sprite;
class Text;

/// A sprite or a piece of one, laid over a part of a widget.
struct SpritePatch
{
    /// Null for plain colour.
    const Sprite* Picture = nullptr;
    /// The size of the whole picture at this patch's sharpness, in the widget's units.
    Vec2 PictureSize;
    /// In fractions of the picture, from its bottom left corner.
    Area Source{Vec2(0), Vec2(1)};
    /// In the widget's units.
    Area Target;
    Color Tint;
};

/// What widgets draw themselves with. Calls come back to front.
class Painter
{
public:
    virtual ~Painter() = default;

    virtual void Draw(const SpritePatch& patch, const WidgetFrame& frame) = 0;
    virtual void Draw(const Text& text, const WidgetFrame& frame) = 0;
};

} // namespace engine
