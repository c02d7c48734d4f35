/*
 * Checks pixels drawn from sprites and glyphs, by their alpha at chosen points. Rows count upwards
 * from the bottom in both kinds of picture. Glyph pictures also carry an offset from the pen,
 * which AlphaAt takes off, so the tests can speak of pixels relative to the baseline.
 */
#include "engine/backend/Typeface.h"
#include "engine/ui/Sprite.h"
#include "support/engine/SceneTest.h"

using namespace engine;
using namespace testing;

namespace
{

using RasterTest = SceneTest;

/// From the pen; 0 outside the picture.
int AlphaAt(const GlyphPicture& picture, glm::ivec2 pixel)
{
    const glm::ivec2 place = pixel - picture.Offset;
    // Clamping leaves a place unchanged only if it was inside on both axes.
    const bool isInside = glm::clamp(place, glm::ivec2(0), picture.Pixels.Size() - 1) == place;
    return isInside ? picture.Pixels.At(place.x, place.y).a : 0;
}

TEST_F(RasterTest, ASpriteComesOutUprightAndPremultipliedAtTheWidthAskedFor)
{
    files.Write("flag.svg",
                R"(<svg width="4" height="2"><rect width="4" height="1" fill="#f00" opacity="0.4"/></svg>)");
    // At ten times its width the picture is 40 by 20, with the red bar in the upper ten rows.
    const Bitmap bitmap = Rasterize(Sprite::Load("flag.svg"), 40);
    ASSERT_EQ(bitmap.Size(), glm::ivec2(40, 20));
    // 0.4 * 255 = 102. Red equals alpha instead of 255 because the colour is already multiplied by
    // it.
    EXPECT_NEAR(bitmap.At(20, 15).a, 102, 1);
    EXPECT_EQ(bitmap.At(20, 15).r, bitmap.At(20, 15).a);
    EXPECT_EQ(bitmap.At(20, 5), glm::u8vec4(0));
}

TEST_F(RasterTest, AnOutlineSurroundsTheGlyphAndTheShadowHangsBelowIt)
{
    // A block that is ten pixels wide and high at a quarter of the master's size.
    Grid<std::uint8_t> block({40, 40});
    for (int i = 0; i < 40 * 40; ++i)
        block.At(i % 40, i / 40) = 255;
    const GlyphShape shape(block, {0, 0});
    constexpr float Size = GlyphShape::MasterSize / 4.0f;

    // Shifted by half a pixel, the block spans 0.5 to 10.5: pixels 0 and 10 are half covered and
    // pixel 5 wholly.
    const GlyphPicture shifted = shape.Draw({.Size = Size, .Phase = 0.5f});
    EXPECT_THAT((std::array{AlphaAt(shifted, {0, 5}), AlphaAt(shifted, {5, 5}), AlphaAt(shifted, {10, 5})}),
                ElementsAre(128, 255, 128));

    const GlyphPicture outline = shape.Draw({.Size = Size, .Outline = 2, .Shadow = 3});
    // The picture holds the outline and shadow alone, with a hole where the glyph itself goes.
    EXPECT_EQ(AlphaAt(outline, {5, 5}), 0);
    // The block fills pixels 0 to 9. Two more on each side make -2 and 11 the last ones; below,
    // the shadow adds three, down to -5.
    const std::pair<glm::ivec2, glm::ivec2> lastAndBeyond[] = {
        {{-2, 5}, {-3, 5}}, {{11, 5}, {12, 5}}, {{5, 11}, {5, 12}}, {{5, -5}, {5, -6}}};
    for (const auto& [last, beyond] : lastAndBeyond)
    {
        EXPECT_EQ(AlphaAt(outline, last), 255);
        EXPECT_EQ(AlphaAt(outline, beyond), 0);
    }
}

TEST_F(RasterTest, CapitalsStandOnTheBaselineAndPairsAreKerned)
{
    Typeface font("fonts/display.otf");
    GlyphPicture stem;
    font.LayOut("I", [&](const GlyphShape& shape, float) { stem = shape.Draw({.Size = 100}); });
    // Widths and heights are measured for a size of 1, so half the width at size 100 is the width
    // times 50.
    const int middle = RoundToInt(font.WidthOf("I") * 50);
    const int top = RoundToInt(font.CapHeight() * 100);
    // The points keep a pixel away from both edges, where smoothing could give a partial alpha.
    EXPECT_THAT((std::array{AlphaAt(stem, {middle, -2}), AlphaAt(stem, {middle, 1}), AlphaAt(stem, {middle, top - 2}),
                            AlphaAt(stem, {middle, top + 1})}),
                ElementsAre(0, 255, 255, 0));

    // Without kerning the pair would be exactly as wide as its two letters.
    EXPECT_LT(font.WidthOf("AV"), font.WidthOf("A") + font.WidthOf("V") - 0.03f);
    EXPECT_EQ(font.WidthOf("É"), font.WidthOf("E"));
    // This Chinese character takes up the width of a space.
    EXPECT_EQ(font.WidthOf("\u4e00"), font.WidthOf(" "));
}

TEST_F(RasterTest, ABadFontIsAnErrorThatNamesItsFile)
{
    files.Write("cut.otf", assets.ReadFile("fonts/display.otf").substr(0, 200));
    for (const std::string path : {"missing.otf", "cut.otf"})
        EXPECT_THAT([&] { Typeface font(path); }, ThrowsMessage<DataError>(HasSubstr(path)));
}

} // namespace
