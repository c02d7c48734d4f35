/*
 * Steps the real game frame by frame and stands in for the player's fingers by queueing pointer
 * events. Time is counted in frames of FrameSeconds, not by a clock, so a slow machine sees the
 * same game. An event is pushed first and the next step lets the game act on it; Tap makes those
 * steps itself, while the stick calls leave them to the caller. Launch must come first, as
 * Running() throws without a game.
 */
#include "support/game/HeadlessGame.h"

#include "engine/core/Math.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

#include <stdexcept>

using namespace engine;

namespace
{

// The two fingers need ids of their own, so that a tap while steering isn't taken for the stick's
// finger.
constexpr int TappingFinger = 1;
constexpr int SteeringFinger = 2;

Vec2 MiddleOf(const SceneObject& widget)
{
    const WidgetFrame frame = FrameOf(widget);
    return frame.ToScreen(frame.Extent.Center());
}

/// Whether `find` gives the button for the middle of the button.
template <class Find>
bool IsFoundInItsMiddle(std::string_view button, const Find& find)
{
    const SceneObject* object = Scene::Get().FindObject(button);
    const PointerTarget* found = object ? find(MiddleOf(*object)) : nullptr;
    // Anything else on top, even a child of the button with a target of its own, makes this false.
    return found && &found->Object() == object;
}

Vec2 StickPlace()
{
    return Screen::Get().Size * Vec2(0.5f, 0.3f);
}

} // namespace

HeadlessGame::HeadlessGame()
{
    Setup.AssetDirectories = {Overlay.Path(), BuiltAssetDirectory()};
    Setup.DataDirectory = Data.Path();
    Setup.CultureName = "en_US";
}

void HeadlessGame::Launch()
{
    // Emplacing ends the earlier game before the next is built, so two never run at once.
    game_.emplace(Setup);
    Step();
}

void HeadlessGame::LaunchToLobby()
{
    constexpr float LongestLoad = 5;
    Launch();
    if (!RunUntil([this] { return CanTap("PlayButton"); }, LongestLoad))
        throw std::runtime_error("the lobby did not open");
}

void HeadlessGame::Run(float seconds)
{
    // At 60 frames a second, 0.1 seconds is 6 steps, and 0.005 rounds to none.
    for (int frames = RoundToInt(seconds / FrameSeconds); frames > 0; --frames)
        Step();
}

bool HeadlessGame::RunUntil(const FunctionRef<bool()>& isDone, float limitSeconds)
{
    // A condition that already holds costs no step. It is asked once more after the loop, so
    // asking must not change the answer.
    for (int frames = RoundToInt(limitSeconds / FrameSeconds); frames > 0 && !isDone(); --frames)
        Step();
    return isDone();
}

bool HeadlessGame::CanTap(std::string_view button) const
{
    return IsFoundInItsMiddle(button, Pointers::TargetAt);
}

void HeadlessGame::Tap(std::string_view button)
{
    // Long enough for a dialog to spring up, or for a button that a tap has just brought to take taps.
    constexpr float Patience = 0.5f;
    const auto takesTaps = [&] {
        return IsFoundInItsMiddle(button, [](Vec2 point) { return Pointers::Get().PressTargetAt(point); });
    };
    if (!RunUntil(takesTaps, Patience))
        throw std::runtime_error(std::string(button) + " is hidden or covered");
    const Handle<SceneObject> object = Scene::Get().FindObject(button);
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up})
    {
        // The middle is worked out again for the release, because the step after the press may
        // have moved the button.
        Pointers::Get().Push({phase, MiddleOf(*object), TappingFinger});
        Step();
    }
}

void HeadlessGame::DoubleTap(std::string_view button)
{
    // Taken before the first tap, which may move or remove the button. The object must therefore
    // exist already, and the second press goes in unchecked.
    const Vec2 place = MiddleOf(*Scene::Get().FindObject(button));
    Tap(button);
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up})
    {
        Pointers::Get().Push({phase, place, TappingFinger});
        Step();
    }
}

void HeadlessGame::PushStick(Vec2 deflection)
{
    if (!stick_)
        stick_ = Scene::Get().FindFirst<FloatingJoystick>();
    if (!stick_)
        return;
    // A stick that is already held gets only the move, so this can be called every frame.
    if (!stick_->GetEnable())
        Pointers::Get().Push({PointerPhase::Down, StickPlace(), SteeringFinger});
    // Half a deflection on a radius of 100 units, at 2 pixels a unit, is 100 pixels.
    const Vec2 travel = deflection * stick_->Radius * Canvas::PixelsPerUnit();
    Pointers::Get().Push({PointerPhase::Move, StickPlace() + travel, SteeringFinger});
}

void HeadlessGame::ReleaseStick()
{
    // Off the screen, so that it can't click whatever it came down on.
    Pointers::Get().Push({PointerPhase::Up, -Screen::Get().Size, SteeringFinger});
}
