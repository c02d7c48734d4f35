#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine
{

enum class ImageFit
{
    /// Covers the rectangle; the sprite's border, if it has one, keeps its shape.
    Stretch,
    /// As high as the rectangle, and repeated along it.
    Tile,
};
BOOST_DESCRIBE_ENUM(ImageFit, Stretch, Tile)

/// A tinted sprite, or without a sprite a plain rectangle. Touches pass through it.
class Image final : public Widget
{
public:
    Asset<engine::Sprite> Sprite;
    engine::Color Color;
    ImageFit Fit = ImageFit::Stretch;
    /// Makes the sprite's border thinner or thicker.
    float BorderScale = 1;
    /// The colour's alpha reaches the object's children too.
    bool FadesChildren = false;

    void Adjust(WidgetFrame& frame) const override;
    void Paint(const WidgetFrame& frame, Painter& painter) const override;

    BOOST_DESCRIBE_CLASS(Image, (), (Sprite, Color, Fit, BorderScale, FadesChildren), (), ())
};

} // namespace engine
