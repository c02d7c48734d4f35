/*
 * Measures buttons on the real screens at several window sizes. ScreenLayoutTest walks through the
 * game by tapping from screen to screen and calls ExpectUsableButtons at each stop, so a tap that
 * fails also spoils the stops after it. The two tests at the end use the default size and check
 * button names and the drag hint.
 */
#include "support/game/ScreenTest.h"

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

#include <set>

using namespace engine;

namespace
{

/// In canvas units.
constexpr float SmallestTouchTarget = 120;
// Sizes are turned from pixels back into canvas units, so an exact 120 may come out slightly
// smaller.
constexpr float Rounding = 0.01f;
// Lets a screen finish appearing before its buttons are measured.
constexpr float PopInSeconds = 0.5f;

// The result is in screen pixels, the unit of the test's window size, whatever the object's own
// scale is.
Area ScreenAreaOf(const SceneObject& object)
{
    const WidgetFrame frame = FrameOf(object);
    return {frame.ToScreen(frame.Extent.Min), frame.ToScreen(frame.Extent.Max)};
}

// Comparisons are strict, so areas that merely touch do not overlap: 0 to 100 and 100 to 200 are
// clear of each other.
bool Overlap(const Area& a, const Area& b)
{
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

class ScreenLayoutTest : public ScreenTest, public testing::WithParamInterface<Vec2>
{
protected:
    void SetUp() override
    {
        // Must be set before the base class launches the game; the walk below needs the developer
        // button.
        game.Setup.IsDeveloper = true;
        ScreenTest::SetUp();
        Screen::Get().Size = GetParam();
    }

    /// Every button now showing under this object is fit for a finger, wholly on the screen and clear of the others.
    void ExpectUsableButtons(std::string_view path)
    {
        game.Run(PopInSeconds);
        SceneObject* screen = Scene::Get().FindObject(path);
        // A failed assertion leaves this function only, and the calling test goes on to its next
        // screen.
        ASSERT_TRUE(screen) << path;
        const std::vector<Pressable*> buttons = screen->GetComponentsInChildren<Pressable>();
        // An empty list would skip the loop and pass without checking anything.
        EXPECT_FALSE(buttons.empty()) << path;
        for (const Pressable* button : buttons)
        {
            SCOPED_TRACE(button->Object().Path());
            const Area area = ScreenAreaOf(button->Object());
            const Vec2 size = area.Size() / Canvas::PixelsPerUnit();
            EXPECT_GE(std::min(size.x, size.y), SmallestTouchTarget - Rounding);
            // Clamping changes a corner only if it is off the screen: a left edge at -3 becomes 0
            // and no longer matches.
            EXPECT_EQ(glm::clamp(area.Min, Vec2(), GetParam()), area.Min);
            EXPECT_EQ(glm::clamp(area.Max, Vec2(), GetParam()), area.Max);
            EXPECT_TRUE(game.CanTap(button->Object().Path()));
            for (const Pressable* other : buttons)
                EXPECT_FALSE(other != button && Overlap(area, ScreenAreaOf(other->Object()))) << other->Object().Name;
        }
    }
};

TEST_P(ScreenLayoutTest, EveryButtonIsLargeWholeAndClearOfTheOthers)
{
    SetLobbyGold(1'000'000);
    ExpectUsableButtons("/Canvas/Lobby");
    game.Tap("WeaponTabButton");
    ExpectUsableButtons("/Canvas/Lobby");
    game.Tap("SettingsButton");
    ExpectUsableButtons("/Canvas/Pause");
    game.Tap("ExitButton");
    game.Tap("DeveloperButton");
    ExpectUsableButtons("/Canvas/Developer");
    game.Tap("DeveloperCloseButton");

    StartQuietRun();
    ExpectUsableButtons("/Canvas/Hud");
    game.Tap("PauseButton");
    ExpectUsableButtons("/Canvas/Pause");
    game.Tap("ResumeButton");
    Ui().OpenItemSpecialOffer(true, 10);
    ExpectUsableButtons("/Canvas/ItemOffer");
    game.Tap("ItemOfferTakeButton");
    Ui().OpenWeaponSpecialOffer(Tables().GetWeaponData(2), Tables().GetWeaponData(4));
    ExpectUsableButtons("/Canvas/WeaponOffer");
    game.Tap("WeaponOfferTakeButton");

    RunOutOfTime();
    // The result screen needs time after the end of the run before it can be measured.
    game.Run(4);
    ExpectUsableButtons("/Canvas/Result");
    game.Tap("ResultAdButton");
    game.Run(WholeAdvertisement);
    ExpectUsableButtons("/Canvas/Advertisement");
    game.Tap("AdvertisementCollectButton");
    // Switched on directly, as the walk does not lead to this screen.
    Ui().Object().Find("Review")->SetActive(true);
    ExpectUsableButtons("/Canvas/Review");
}

// Two upright phones, one of them very tall, a 3:4 tablet and a wide desktop window.
INSTANTIATE_TEST_SUITE_P(PhonesTabletAndDesktop, ScreenLayoutTest,
                         testing::Values(Vec2(540, 960), Vec2(540, 1260), Vec2(768, 1024), Vec2(1280, 720)));

using ScreensTest = ScreenTest;

TEST_F(ScreensTest, NoTwoButtonsShareAName)
{
    std::set<std::string> names;
    // Hidden buttons count too, because the tests tap buttons by bare name and a name must mean
    // one button on whichever screen is open.
    for (const Pressable* button : Ui().Object().GetComponentsInChildren<Pressable>(Include::Inactive))
        EXPECT_TRUE(names.insert(button->Object().Name).second) << button->Object().Path();
}

TEST_F(ScreensTest, EachRunShowsTheDragHintUntilTheFirstTouch)
{
    // The second round shows that the hint returns after a run was left through the pause screen.
    for (int run = 0; run < 2; ++run)
    {
        StartQuietRun();
        EXPECT_TRUE(IsShown(Ui().InGame_PlayerJoyStick->Hint));
        game.PushStick({0, 1});
        // The stick is let go before the next frame, so even so short a touch must hide the hint.
        game.ReleaseStick();
        game.Step();
        EXPECT_FALSE(IsShown(Ui().InGame_PlayerJoyStick->Hint));
        game.Tap("PauseButton");
        game.Tap("ExitButton");
    }
}

} // namespace
