#pragma once

#include "engine/core/Math.h"
#include "engine/storage/Assets.h"

#include <string>

namespace engine
{

/// An SVG picture, which the backend rasterises at the size it is drawn.
struct Sprite
{
    std::string Path;
    std::string Svg;
    /// The root element's width and height, in canvas units.
    Vec2 Size;
    /// The root element's data-border, "all" or "sides ends": how much of the left and right, and of the top and
    /// bottom, keeps its shape when the sprite is stretched. With no ends, the whole sprite is scaled to the height.
    Vec2 Border;

    static Sprite Load(const std::string& path);
};

} // namespace engine
