/*
 * Looks for a size at which a text fits its room. Wrapped text is broken afresh at ever smaller
 * sizes until its height fits, and then the widest line limits the size.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>
#include <limits>

namespace engine
{
namespace
{

constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// As many whole words as fit, and at least one.
std::string_view FirstLine(std::string_view paragraph, float widest, const TextFit::Measure& measure)
{
    std::string_view line = paragraph;
    while (widest != Unlimited && line.rfind(' ') != line.npos && measure(line) > widest)
        line = line.substr(0, line.rfind(' '));
    return line;
}

} // namespace

void TextFit::Fit(const Text& text, Vec2 room, const Measure& measure)
{
    constexpr float ShrinkStep = 0.92f;
    const float width = room.x > 0 ? room.x : Unlimited;
    const auto isTooTall = [&] { return Lines.size() > 1 && room.y < Size * LineSpacing * Lines.size(); };

    for (Size = text.Size;; Size *= ShrinkStep)
    {
        Break(text.Value, text.Wraps ? width / Size : Unlimited, measure);
        if (!text.Wraps || room.y <= 0 || !isTooTall())
            break;
    }
    for (const std::string_view line : Lines)
        Size = std::min(Size, width / measure(line));
}

void TextFit::Break(std::string_view value, float widest, const Measure& measure)
{
    Lines.clear();
    while (!value.empty())
    {
        Lines.push_back(FirstLine(value.substr(0, value.find('\n')), widest, measure));
        // Also drops the space or line feed after the line; the last line may have none.
        value.remove_prefix(std::min(Lines.back().size() + 1, value.size()));
    }
}

} // namespace engine
