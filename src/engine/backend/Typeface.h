#pragma once

#include "engine/backend/GlyphShape.h"
#include "engine/core/FunctionRef.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine
{

/// A font's glyphs and their spacing, read as they are first needed. Lengths are in font sizes.
class Typeface
{
public:
    /// Of a file among the assets. Throws a DataError.
    explicit Typeface(const std::string& path);
    ~Typeface();

    float CapHeight() const { return capHeight_; }
    /// Calls `visit(shape, penX)` for each character of a line of UTF-8, and returns the line's width.
    float LayOut(std::string_view line, const FunctionRef<void(const GlyphShape&, float)>& visit);
    float WidthOf(std::string_view line);

private:
    struct Font;

    struct Glyph
    {
        GlyphShape Shape;
        float Advance;
    };

    const Glyph& GlyphOf(char32_t character);
    float Kerning(std::string_view left, std::string_view right);

    std::unique_ptr<Font> font_;
    float capHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

} // namespace engine
