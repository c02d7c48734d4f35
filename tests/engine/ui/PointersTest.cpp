/*
 * Sends made-up pointer events through the dispatcher into a loaded canvas, and checks which
 * widget takes a press, when a click counts and how the stick answers. The fixture's constructor
 * builds the canvas. The tests act through Send and Tap, which dispatch at once, so a result can
 * be read on the next line. Clicks are counted by handlers that the fixture adds. Frames pass in
 * Step and Run, which matters wherever a widget has just come under the finger.
 */
#include "support/engine/WidgetTest.h"

#include <functional>
#include <map>

using namespace engine;
using enum PointerPhase;

namespace
{

const Vec2 OnButton{540, 960};
const Vec2 OnStick{300, 400};

/// A button in the middle of a joystick that fills the screen, and a cover for both. Over the button lie another
/// button and a dialog's close button, both hidden.
class TouchTest : public WidgetTest
{
protected:
    TouchTest()
    {
        // Later entries lie over earlier ones, so their order decides who is pressed: the button
        // wins over the stick, and the cover, once active, over both. Picture comes after the
        // button with neither a Button nor a Blocker, and presses must go past it.
        LoadCanvas(R"(
            {"Name": "Stick", "Components": {"FloatingJoystick": {"Background": "Pad", "Knob": "Pad/Knob", "Radius": 100}},
             "Children": [{"Name": "Pad", "Children": [{"Name": "Knob"}]}]},
            {"Name": "Button", "Components": {"Rect": {"Size": [200, 100]}, "Button": {}}},
            {"Name": "Picture", "Components": {"Image": {}}},
            {"Name": "Offer", "Active": false, "Components": {"Rect": {"Size": [200, 100]}, "Button": {}}},
            {"Name": "Dialog", "Active": false, "Components": {"Blocker": {}},
             "Children": [{"Name": "Close", "Components": {"Rect": {"Size": [100, 100]}, "Button": {}}}]},
            {"Name": "Cover", "Active": false, "Components": {"Blocker": {}}})");
        button = Named("Button").GetComponent<Button>();
        // Stands first in the list, so it counts a click before the handlers that tests push
        // behind it hide the button.
        button->OnClick.push_back({button, [this] { ++clicks; }});
        stick = Named("Stick").GetComponent<FloatingJoystick>();
    }

    void Send(PointerPhase phase, Vec2 position, int finger = 0)
    {
        pointers.Push({phase, position, finger});
        pointers.Dispatch();
    }

    /// A quick tap, as each of a double tap's, which lasts two frames.
    void Tap(Vec2 position)
    {
        Send(Down, position);
        Step();
        Send(Up, position);
        Step();
    }

    /// Counts the clicks of the button of this name, and makes each one run `effect` too.
    int& CountClicks(
        const std::string& name, std::function<void()> effect = [] {})
    {
        auto* clicked = Named(name).GetComponent<Button>();
        // A map keeps its entries in place as others are added, so the handler and the caller can
        // hold this reference while more buttons are counted.
        int& count = clickCounts[name];
        clicked->OnClick.push_back({clicked, [&count, effect = std::move(effect)] {
                                        ++count;
                                        effect();
                                    }});
        return count;
    }

    Vec2 Axes() const { return {stick->Horizontal(), stick->Vertical()}; }

    Button* button;
    FloatingJoystick* stick;
    int clicks = 0;
    std::map<std::string, int> clickCounts;
};

TEST_F(TouchTest, AButtonSinksAndClicksRightUpToItsEdge)
{
    // The button is 200 wide, so 99 from its middle is just inside the right edge. Pressed, it
    // shrinks, and at any scale below 0.99 this point lies outside the drawn shape, yet the
    // release must still click.
    const Vec2 edge = OnButton + Vec2(99, 0);
    Send(Down, edge);
    Send(Move, edge);
    EXPECT_LT(FrameOf(button->Object()).Axes[0].x, 1);
    EXPECT_EQ(clicks, 0);
    Send(Up, edge);
    EXPECT_EQ(FrameOf(button->Object()).Axes[0].x, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(stick->GetEnable());
}

TEST_F(TouchTest, APressComesToNothingWhenItLeavesIsCoveredOrItsButtonHides)
{
    Send(Down, OnButton);
    Send(Move, OnStick);
    EXPECT_FALSE(button->IsPressed());
    Send(Up, OnStick);

    Send(Down, OnButton);
    // Hiding ends the press for good, even though the button is back in place by the time of the
    // release.
    button->Object().SetActive(false);
    button->Object().SetActive(true);
    Send(Up, OnButton);

    Send(Down, OnButton);
    Named("Cover").SetActive(true);
    Send(Up, OnButton);

    // The cover is still active, so this press does not reach the button, and taking the cover
    // away before the release must not revive it.
    Send(Down, OnButton);
    EXPECT_FALSE(button->IsPressed());
    Named("Cover").SetActive(false);
    Send(Up, OnButton);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, AClickMayDestroyItsOwnButton)
{
    // Goes ahead of the counting handler, which belongs to the same button: once the button is
    // destroyed, the rest of its handlers must not run, so clicks stays 0. After the first release
    // the button pointer is dead, and the test uses positions only.
    button->OnClick.insert(button->OnClick.begin(), {button, [this] { button->Object().DestroyNow(); }});
    Send(Down, OnButton);
    Send(Up, OnButton);
    Step();
    Send(Down, OnButton);
    EXPECT_TRUE(stick->GetEnable());
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, ASecondTapChoosesNothingThatTheFirstBroughtUnderTheFinger)
{
    const auto settle = static_cast<float>(Pointers::SettleSeconds);

    // The button turns into the offer.
    const int& offers = CountClicks("Offer");
    button->OnClick.push_back({button, [this] {
                                   button->Object().SetActive(false);
                                   Named("Offer").SetActive(true);
                               }});
    Tap(OnButton);
    // The offer came up during the first tap, so until SettleSeconds have passed it takes no
    // press, and PressTargetAt reports no target there.
    Tap(OnButton);
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(pointers.PressTargetAt(OnButton), nullptr);
    Run(settle);
    Tap(OnButton);
    EXPECT_EQ(offers, 1);

    // The dialog's close button uncovers the button.
    Named("Offer").SetActive(false);
    button->Object().SetActive(true);
    // Drops the handler that swaps in the offer and leaves the counting one.
    button->OnClick.pop_back();
    const int& closes = CountClicks("Close", [this] { Named("Dialog").SetActive(false); });
    Named("Dialog").SetActive(true);
    Run(settle);
    // One click so far, from the tap that brought up the offer. The second tap on the dialog must
    // leave it at 1, and the tap after the wait makes it 2.
    const int clicksBefore = clicks;
    Tap(OnButton);
    Tap(OnButton);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicks, clicksBefore);
    Run(settle);
    Tap(OnButton);
    EXPECT_EQ(clicks, clicksBefore + 1);
}

TEST_F(TouchTest, AButtonThatStaysTakesEveryTapAndTheStickTakesAFingerAtOnce)
{
    Tap(OnButton);
    Tap(OnButton);
    EXPECT_EQ(clicks, 2);

    button->OnClick.push_back({button, [this] { button->Object().SetActive(false); }});
    Tap(OnButton);
    // The button has only just gone, but the stick needs no settling time and takes the finger at
    // once.
    Send(Down, OnButton);
    EXPECT_TRUE(stick->GetEnable());
}

TEST_F(TouchTest, TheStickAppearsUnderTheFingerAndStopsAtFullDeflection)
{
    screen.Size /= 2;
    Send(Down, {100, 100});
    EXPECT_THAT(ScreenPosition(Named("Pad")), IsAt(100, 100));

    // On half the screen the radius of 100 is 50 pixels. A travel of (1, 1) is too short to count,
    // 25 of 50 gives 0.5, and (-300, 400), which is 500 long, is cut to full deflection in its
    // direction, (-0.6, 0.8).
    const std::pair<Vec2, Vec2> travelAndAxes[] = {
        {{1, 1}, {0, 0}}, {{25, 0}, {0.5f, 0}}, {{-300, 400}, {-0.6f, 0.8f}}};
    for (const auto& [travel, axes] : travelAndAxes)
    {
        Send(Move, Vec2(100) + travel);
        EXPECT_THAT(Axes(), IsAt(axes.x, axes.y));
    }
    // 100 - 0.6 * 50 = 70 and 100 + 0.8 * 50 = 140.
    EXPECT_THAT(ScreenPosition(Named("Knob")), IsAt(70, 140));
}

TEST_F(TouchTest, TheStickKeepsToOneFingerWhileAnotherPressesAButton)
{
    Send(Down, OnStick, 1);
    Send(Move, OnStick + Vec2(100, 0), 1);
    for (const Vec2& place : {OnStick + Vec2(0, 100), OnButton})
        for (const PointerPhase phase : {Down, Move, Up})
            Send(phase, place, 2);
    EXPECT_THAT(Axes(), IsAt(1, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, TheStickLetsGoAndIgnoresTheFingerThatHeldIt)
{
    // Focus and pause are not given back, so the later rounds also show that the stick can be
    // taken again after them.
    const std::function<void()> interruptions[] = {
        [&] { Send(Up, OnStick); },
        [&] { scene.SendFocus(false); },
        [&] { scene.SendPause(true); },
        [&] { stick->Reset(); },
        [&] {
            stick->Object().SetActive(false);
            stick->Object().SetActive(true);
        },
    };
    for (const auto& interrupt : interruptions)
    {
        Send(Down, OnStick);
        Send(Move, OnStick + Vec2(100, 0));
        ASSERT_TRUE(stick->GetEnable());
        interrupt();
        // The finger moves on after its hold has ended, and must neither take the stick again nor
        // turn its axes.
        Send(Move, OnStick + Vec2(0, 100));
        EXPECT_FALSE(stick->GetEnable());
        EXPECT_EQ(Axes(), Vec2());
    }
}

} // namespace
