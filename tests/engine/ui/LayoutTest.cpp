/*
 * Loads small scenes from JSON and checks where their rects land on the screen and what is handed
 * to a painter. Painted runs one pass of PaintCanvases over a Recorder, whose Draw methods note
 * patches and texts in the order they arrive, so both count and order can be compared. Layout is
 * asked for directly after a change, mostly without a step in between. The last test needs no
 * scene: it gives TextFit a simple way to measure text.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextFit.h"
#include "support/engine/WidgetTest.h"

using namespace engine;
using namespace testing;

namespace
{

struct Recorder final : Painter
{
    void Draw(const SpritePatch& patch, const WidgetFrame& /*frame*/) override { Patches.push_back(patch); }
    void Draw(const Text& text, const WidgetFrame& frame) override { Texts.emplace_back(text.Value, frame.Alpha); }

    std::vector<SpritePatch> Patches;
    std::vector<std::pair<std::string, float>> Texts;
};

// A new recorder for each call, so the patches of two paintings never add up.
Recorder Painted()
{
    Recorder recorder;
    PaintCanvases(recorder);
    return recorder;
}

class LayoutTest : public WidgetTest
{
protected:
    LayoutTest()
    {
        // The slicing and tiling tests take their numbers from this sprite: 100 by 50 with borders
        // of 20, which leaves a middle of 60 by 10.
        files.Write("frame.svg", R"(<svg stroke-width="3" width="100" height="50" data-border="20"></svg>)");
    }
};

TEST_F(LayoutTest, TheReferenceAreaFitsEveryScreenUndistortedAndAnchorsFollowTheEdges)
{
    LoadCanvas(R"({"Name": "Design", "Components": {"Rect": {"Size": [1080, 1920]}}},
                  {"Name": "Corner", "Position": [-40, -40, 0], "Components": {"Rect": {"Anchor": [1, 1]}}},
                  {"Name": "Column", "Components": {"Rect": {"Stretch": [1, 1], "Size": [-80, 0], "MaxWidth": 1200}}})");
    // The scale is the smaller of width / 1080 and height / 1920. For 720 by 960 that is 0.5, so
    // the canvas is 1440 units wide. The column would be 1440 - 80 = 1360 and is held to its
    // MaxWidth of 1200.
    const struct
    {
        Vec2 Screen;
        float Scale, ColumnWidth;
    } cases[] = {{{540, 960}, 0.5f, 1000},
                 {{720, 960}, 0.5f, 1200},
                 {{360, 840}, 1 / 3.0f, 1000},
                 {{1920, 1080}, 0.5625f, 1200}};

    for (const auto& [size, scale, columnWidth] : cases)
    {
        screen.Size = size;
        const WidgetFrame design = FrameOf(Named("Design"));
        // What the reference area leaves free is split evenly: (720 - 540) / 2 = 90 on the left
        // and on the right.
        const Vec2 margin = (size - Canvas::ReferenceSize * scale) / 2.0f;
        EXPECT_THAT(design.ToScreen(design.Extent.Min), IsAt(margin.x, margin.y));
        EXPECT_THAT(ScreenPosition(Named("Corner")), IsAt(size.x - 40 * scale, size.y - 40 * scale));
        EXPECT_NEAR(Named("Column").GetComponent<Rect>()->ResolvedSize().x, columnWidth, 0.01f);
    }
}

TEST_F(LayoutTest, AScreenPositionHoldsUnderATurnedParentRightAfterAResize)
{
    LoadCanvas(R"({"Position": [100, 0, 0], "Rotation": [0, 0, 90], "Scale": 2, "Active": false, "Children": [
                    {"Name": "Mark", "Position": [10, 0, 0], "Components": {"Rect": {"Anchor": [0.5, 0.5]}}}]})");
    // The parent is at 540 + 100 = 640. The mark's offset of 10 is doubled and turned upwards, so
    // it adds 20 to 960. This works although the parent is inactive.
    EXPECT_THAT(ScreenPosition(Named("Mark")), IsAt(640, 980));

    screen.Size = {800, 600};
    Named("Mark").GetComponent<Rect>()->Anchor = {0, 1};
    // No step runs after the new size and anchor, so both must be taken into account here at once.
    SetScreenPosition(Named("Mark"), {123, 456});
    EXPECT_THAT(ScreenPosition(Named("Mark")), IsAt(123, 456));
}

TEST_F(LayoutTest, ASlicedSpriteKeepsItsCornersAndABarNarrowerThanThemStaysInside)
{
    LoadCanvas(R"({"Name": "Bar", "Components": {"Rect": {"Size": [400, 100]}, "Slider": {"Fill": "Fill"}},
                   "Children": [{"Name": "Fill", "Components": {"Rect": {}, "Image": {"Sprite": "frame.svg"}}}]})");
    const std::vector<SpritePatch> full = Painted().Patches;
    ASSERT_THAT(full, SizeIs(9));
    EXPECT_THAT(full[0].Target.Size(), IsAt(20, 20));
    // Source is in fractions of the sprite: 20 of 100 and 20 of 50.
    EXPECT_THAT(full[0].Source.Max, IsAt(0.2f, 0.4f));
    // The middle patch gets what the corners leave: 400 - 40 by 100 - 40.
    EXPECT_THAT(full[4].Target.Size(), IsAt(360, 60));

    Slider& bar = *Named("Bar").GetComponent<Slider>();
    // The fill is now 20 wide, less than its two borders of 20 together. The middle column drops
    // out, leaving two columns of three patches, and the last must end at 20.
    bar.SetValue(0.05f);
    // The left end of the bar: 540 - 400 / 2.
    EXPECT_THAT(ScreenPosition(Named("Fill")), IsAt(340, 960));
    const std::vector<SpritePatch> narrow = Painted().Patches;
    ASSERT_THAT(narrow, SizeIs(6));
    EXPECT_THAT(narrow.back().Target.Max, IsAt(20, 50));

    // A value that is no number must draw nothing rather than patches with broken sizes.
    bar.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_THAT(Painted().Patches, IsEmpty());
}

TEST_F(LayoutTest, TiledSpritesKeepTheirProportions)
{
    LoadCanvas(R"({"Components": {"Rect": {"Size": [300, 100]}, "Image": {"Sprite": "frame.svg", "Fit": "Tile"}}})");
    const std::vector<SpritePatch> patches = Painted().Patches;
    // At the full height of 100 a tile is 200 wide, so one and a half fit into 300, and the second
    // shows only the left half of its source.
    ASSERT_THAT(patches, SizeIs(2));
    EXPECT_THAT(patches[0].Target.Size(), IsAt(200, 100));
    EXPECT_THAT(patches[1].Source.Max, IsAt(0.5f, 1));
}

TEST_F(LayoutTest, CanvasesAreDrawnBackToFrontWithoutWhatCannotBeSeen)
{
    // The type must be known before a scene that names it is loaded.
    types.Add<Camera>();
    Load(R"({"Components": {"Camera": {}}},
            {"Components": {"Canvas": {"Order": 1}, "Text": {"Value": "cover"}}},
            {"Components": {"Canvas": {}, "Image": {"Color": [0, 0, 0, 0.5], "FadesChildren": true}}, "Children": [
              {"Components": {"Text": {"Value": "faded"}}},
              {"Scale": 0, "Components": {"Text": {"Value": "collapsed"}}},
              {"Components": {"DeveloperOnly": {}, "Text": {"Value": "developer"}}}]},
            {"Position": [0, 0, 5], "Components": {"Canvas": {"IsInWorld": true}, "Text": {"Value": "near"}}},
            {"Position": [0, 0, 9], "Components": {"Canvas": {"IsInWorld": true}, "Text": {"Value": "far"}}},
            {"Position": [0, 0, -5], "Components": {"Canvas": {"IsInWorld": true}, "Text": {"Value": "behind"}}})");
    // Canvases in the world come first, the farthest leading, then those on the screen by their
    // Order. The image's alpha of 0.5 passes to its child, while what is behind the camera, scaled
    // to nothing or only for developers is left out.
    EXPECT_THAT(Painted().Texts, ElementsAre(Pair("far", 1), Pair("near", 1), Pair("faded", 0.5f), Pair("cover", 1)));
}

TEST_F(LayoutTest, MotionGoesOnWhileGameTimeStandsStill)
{
    time.Scale = 0;
    LoadCanvas(R"({"Name": "Hint", "Components": {"Motion": {"Sway": [0, 30], "Period": 2, "PopIn": 0.4}}})");
    // Right after loading, the pop has only begun, so the widget is still less than half its size.
    EXPECT_LT(FrameOf(Named("Hint")).Axes[0].x, 0.5f);
    // Half a second is a quarter of the period of 2, where the sway reaches its full 30, and the
    // pop of 0.4 is over.
    Run(0.5f - FrameSeconds);
    EXPECT_THAT(FrameOf(Named("Hint")).Axes[0], IsAt(1, 0));
    EXPECT_THAT(ScreenPosition(Named("Hint")), IsAt(540, 990));
    // The motion shows in the frame only. The object's own position stays untouched.
    EXPECT_EQ(Named("Hint").LocalPosition(), Vec3());
}

TEST_F(LayoutTest, ABadSpriteIsAnErrorThatNamesItsFile)
{
    files.Write("cut.svg", R"(<svg width="10" height="10"><rect)");
    files.Write("sizeless.svg", "<svg></svg>");
    // Borders of 5 on both sides use up all 10, so no middle is left to stretch.
    files.Write("all_border.svg", R"(<svg width="10" height="10" data-border="5 0"></svg>)");
    for (const std::string path : {"missing.svg", "cut.svg", "sizeless.svg", "all_border.svg"})
        EXPECT_THAT([&] { Sprite::Load(path); }, ThrowsMessage<DataError>(HasSubstr(path)));
}

TEST(TextFit, WrapsAtSpacesAndShrinksWhatStillDoesNotFit)
{
    // An empty room sets no limit. Without wrapping only the width counts: 7 characters at size 10
    // are 70 wide, so a room of 35 halves the size, while a height of 5 does not shrink three
    // lines. In the last case "one two" is too wide for 65 at size 10 but takes 64.4 at 9.2.
    const struct
    {
        std::string Value;
        bool Wraps;
        Vec2 Room;
        std::vector<std::string_view> Lines;
        float Size;
    } cases[] = {
        {"one two", false, {0, 0}, {"one two"}, 10},
        {"one two", false, {35, 5}, {"one two"}, 5},
        {"one\n\ntwo", false, {100, 5}, {"one", "", "two"}, 10},
        {"one two three", true, {75, 100}, {"one two", "three"}, 10},
        {"a unbreakable", true, {55, 100}, {"a", "unbreakable"}, 5},
        {"one two three", true, {65, 30}, {"one two", "three"}, 9.2f},
    };
    for (const auto& [value, wraps, room, lines, size] : cases)
    {
        Text text;
        text.Value = value;
        text.Size = 10;
        text.Wraps = wraps;
        TextFit fit;
        // Measures one unit per byte at size 1, so widths can be worked out by counting
        // characters.
        fit.Fit(text, room, [](std::string_view piece) { return static_cast<float>(piece.size()); });
        EXPECT_EQ(fit.Lines, lines);
        EXPECT_FLOAT_EQ(fit.Size, size) << value;
    }
}

} // namespace
