#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/ui/Text.h"

#include <string_view>
#include <vector>

namespace engine
{

/// A text broken into lines, at the size at which it fits its rectangle.
struct TextFit
{
    /// From one baseline to the next, in font sizes.
    static constexpr float LineSpacing = 1.1f;

    /// The width of a piece of text at font size 1.
    using Measure = FunctionRef<float(std::string_view)>;

    /// Views of the text's value, from the top down.
    std::vector<std::string_view> Lines;
    float Size = 0;

    void Fit(const Text& text, Vec2 room, const Measure& measure);

private:
    /// Breaks at line feeds, and at the spaces that keep lines within `widest` font sizes.
    void Break(std::string_view value, float widest, const Measure& measure);
};

} // namespace engine
