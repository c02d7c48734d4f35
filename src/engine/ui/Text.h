#pragma once

#include "engine/ui/Widget.h"

#include <string>
#include <string_view>

namespace engine
{

enum class TextAlign
{
    Left,
    Center,
    Right,
};
BOOST_DESCRIBE_ENUM(TextAlign, Left, Center, Right)

/// UTF-8 text, its capitals centred between the top and the bottom of its rectangle. It shrinks to fit the rectangle's
/// width, and when it wraps its height too; a rectangle of no width sets no limit.
class Text final : public Widget
{
public:
    std::string Value;
    /// The font size, in canvas units like the outline and the shadow.
    float Size = 48;
    engine::Color Color;
    TextAlign Align = TextAlign::Center;
    bool Wraps = false;
    float Outline = 0;
    /// How far below the text its outline is drawn once more.
    float Shadow = 0;
    /// Fades with the text.
    engine::Color OutlineColor{0, 0, 0, 1};

    /// Reuses the memory of earlier values.
    void SetValue(std::string_view value) { Value.assign(value); }

    void Paint(const WidgetFrame& frame, Painter& painter) const override;

    BOOST_DESCRIBE_CLASS(Text, (), (Value, Size, Color, Align, Wraps, Outline, Shadow, OutlineColor), (), ())
};

} // namespace engine
