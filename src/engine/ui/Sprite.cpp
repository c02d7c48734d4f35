/*
 * Reads an SVG file and takes the picture's size and stretch border from its root element. The
 * markup is searched as plain text, so an attribute is found only after a space and with its value
 * in double quotes.
 */
#include "engine/ui/Sprite.h"

#include <sstream>

namespace engine
{
namespace
{

/// The numbers of an attribute, ready to be read; empty when the element has no such attribute.
std::istringstream Attribute(std::string_view element, const std::string& name)
{
    std::istringstream numbers;
    // Keeps the point as the decimal separator whatever the global locale is.
    numbers.imbue(std::locale::classic());
    // The leading space keeps "width" from matching the end of "stroke-width".
    const std::string opening = " " + name + "=\"";
    if (const std::size_t start = element.find(opening); start != element.npos)
        numbers.str(std::string(element.substr(start + opening.size())));
    return numbers;
}

} // namespace

Sprite Sprite::Load(const std::string& path)
{
    Sprite sprite{path, Assets::Get().ReadFile(path), {}, {}};
    const std::string_view svg = sprite.Svg;
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos || svg.find("</svg>") == svg.npos)
        throw DataError(path + ": not a whole SVG file");

    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    Attribute(root, "width") >> sprite.Size.x;
    Attribute(root, "height") >> sprite.Size.y;
    if (sprite.Size.x <= 0 || sprite.Size.y <= 0)
        throw DataError(path + ": the picture needs a width and a height");

    // A single number serves for both: "12" gives 12 at the sides and the ends, while "12 0" gives
    // 12 and 0.
    std::istringstream border = Attribute(root, "data-border");
    if (border >> sprite.Border.x && !(border >> sprite.Border.y))
        sprite.Border.y = sprite.Border.x;
    if (sprite.Border.x * 2 >= sprite.Size.x || sprite.Border.y * 2 >= sprite.Size.y)
        throw DataError(path + ": the border leaves no middle to stretch");
    return sprite;
}

} // namespace engine
