/*
 * Reads glyphs and kerning from a font opened at one large size, and divides by that size so that
 * the results fit any other. LayOut drives it: it splits the line into characters, moves the pen
 * by the kerning with the one before, hands out the shape and adds its advance. Both lookups keep
 * what they find, so the font is asked once for each character and each pair.
 */
#include "engine/backend/Typeface.h"

#include "engine/backend/Surface.h"
#include "engine/storage/Assets.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <bit>

namespace engine
{
namespace
{

// A float, so that dividing the font's whole numbers by it keeps the fraction.
constexpr float MasterSize = GlyphShape::MasterSize;

struct Metrics
{
    int Left = 0, Right = 0, Bottom = 0, Top = 0, Advance = 0;
};

/// Takes the bytes of the first character off a UTF-8 text.
std::string_view TakeCharacter(std::string_view& text)
{
    // The leading ones of the first byte give the length: none for ASCII, which still takes one
    // byte, and two for 0xC3. The text must not be empty; one that breaks off early yields what is
    // left.
    const auto length = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(text.front())));
    const std::string_view character = text.substr(0, std::max<std::size_t>(length, 1));
    text.remove_prefix(character.size());
    return character;
}

char32_t Decode(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character.front());
    // The mask strips the length bits, and each further byte adds six bits. For 0xC3 0xA9 that is
    // 3, then 3 * 64 + 41 = 233, which is é.
    char32_t code = lead & (0xffU >> std::countl_one(lead));
    for (const char byte : character.substr(1))
        code = code << 6U | (static_cast<unsigned char>(byte) & 0x3fU);
    return code;
}

} // namespace

struct Typeface::Font
{
    struct Library
    {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    explicit Font(const std::string& path)
        : Face(TTF_OpenFont(Assets::Get().Locate(path).c_str(), GlyphShape::MasterSize), TTF_CloseFont)
    {
        if (!Face)
            throw DataError(path + ": " + TTF_GetError());
        // Hinting would fit the outlines to the pixels of the large drawing, which mean nothing
        // once it is scaled down.
        TTF_SetFontHinting(Face.get(), TTF_HINTING_NONE);
    }

    Metrics MetricsOf(char32_t character) const
    {
        Metrics metrics;
        TTF_GlyphMetrics32(Face.get(), character, &metrics.Left, &metrics.Right, &metrics.Bottom, &metrics.Top,
                           &metrics.Advance);
        return metrics;
    }

    /// Between two upright letters, so that the overhangs at its ends don't count.
    int FencedWidthOf(const std::string& text) const
    {
        int width = 0;
        TTF_SizeUTF8(Face.get(), ("H" + text + "H").c_str(), &width, nullptr);
        return width;
    }

    GlyphShape ShapeOf(char32_t character) const
    {
        constexpr SDL_Color White{255, 255, 255, 255};
        constexpr SDL_Color Black{0, 0, 0, 255};
        const Metrics metrics = MetricsOf(character);
        // A cell as high as a line, whose palette indices are the coverage. It grows to hold what sticks out.
        const Surface cell(TTF_RenderGlyph32_Shaded(Face.get(), character, White, Black));
        if (!cell)
            return {Grid<std::uint8_t>(), {}};

        const int left = std::max(metrics.Left, 0);
        // Counted from the bottom, the row where the ink ends. In a cell 220 high, with an ascent
        // of 180 and a Top of 140, the ink starts 40 rows down, so this is 180. Ink that doesn't
        // fit is cut at the bottom, and the offset below is taken from the top to match.
        const int top = cell->h - std::max(TTF_FontAscent(Face.get()) - metrics.Top, 0);
        const glm::ivec2 ink(metrics.Right - metrics.Left, metrics.Top - metrics.Bottom);
        Grid<std::uint8_t> coverage(glm::max(glm::min(ink, glm::ivec2(cell->w - left, top)), 0));
        const glm::ivec2 size = coverage.Size();
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                coverage.At(x, y) = RowOf(*cell, top - size.y + y)[left + x];
        return {std::move(coverage), {metrics.Left, metrics.Top - size.y}};
    }

    // Declared before Face, so that the library starts before the font is opened and stops after
    // it is closed.
    Library Initialised;
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> Face;
};

Typeface::Typeface(const std::string& path)
    : font_(std::make_unique<Font>(path)), capHeight_(static_cast<float>(font_->MetricsOf('H').Top) / MasterSize)
{
}

// Defined here because Font is incomplete in the header.
Typeface::~Typeface() = default;

float Typeface::LayOut(std::string_view line, const FunctionRef<void(const GlyphShape&, float)>& visit)
{
    float pen = 0;
    for (std::string_view previous; !line.empty();)
    {
        const std::string_view character = TakeCharacter(line);
        if (!previous.empty())
            pen += Kerning(previous, character);
        const Glyph& glyph = GlyphOf(Decode(character));
        visit(glyph.Shape, pen);
        pen += glyph.Advance;
        previous = character;
    }
    return pen;
}

float Typeface::WidthOf(std::string_view line)
{
    return LayOut(line, [](const GlyphShape&, float) {});
}

const Typeface::Glyph& Typeface::GlyphOf(char32_t character)
{
    if (const auto known = glyphs_.find(character); known != glyphs_.end())
        return known->second;
    // What the font lacks is most likely one of the thin spaces that some cultures group digits with.
    const char32_t drawn = TTF_GlyphIsProvided32(font_->Face.get(), character) ? character : ' ';
    const float advance = static_cast<float>(font_->MetricsOf(drawn).Advance) / MasterSize;
    // Kept under the character asked for, even if a space is drawn for it. References into the map
    // stay valid as it grows.
    return glyphs_.emplace(character, Glyph{font_->ShapeOf(drawn), advance}).first->second;
}

float Typeface::Kerning(std::string_view left, std::string_view right)
{
    const auto [entry, isNew] = kerning_.try_emplace({Decode(left), Decode(right)});
    if (!isNew)
        return entry->second;
    // The library applies the font's kerning tables to whole texts, but has no call that reads them.
    const std::string first(left);
    const std::string second(right);
    // Both sums hold the same letters and four fences, so the advances cancel and the pair's
    // kerning is left, provided the H itself has none with either letter. A difference of -12
    // gives -12 / 192 = -0.0625 font sizes.
    const int together = font_->FencedWidthOf(first + second) + font_->FencedWidthOf("");
    const int apart = font_->FencedWidthOf(first) + font_->FencedWidthOf(second);
    return entry->second = static_cast<float>(together - apart) / MasterSize;
}

} // namespace engine
