#pragma once

#include "app/Game.h"
#include "engine/core/FunctionRef.h"
#include "engine/ui/FloatingJoystick.h"
#include "support/engine/TestFiles.h"

#include <optional>

/// The real game without a window, on a data directory of its own. Adjust `Setup` and `Overlay`, then Launch().
class HeadlessGame
{
public:
    /// Holds the progress, and lasts from launch to launch.
    TempDirectory Data;
    /// Files written here stand in for the assets of the same name.
    TempDirectory Overlay;
    GameSetup Setup;
    float FrameSeconds = 1.0f / 60;

    HeadlessGame();

    /// Starts the game, ending the previous launch if there is one, and runs its first frame.
    void Launch();
    /// Launches, and waits until the lobby takes touches.
    void LaunchToLobby();
    void Quit() { game_.reset(); }
    Game& Running() { return game_.value(); }

    void Step() { Running().Step(FrameSeconds); }
    /// Steps through this much real time.
    void Run(float seconds);
    /// Steps until `isDone`; false if `limitSeconds` of real time pass first.
    [[nodiscard]] bool RunUntil(const engine::FunctionRef<bool()>& isDone, float limitSeconds);

    // The player's fingers. They send real pointer events, and so reach only what a player could.

    /// Whether a touch in the middle of the active object of this name, or at this path, would reach it.
    bool CanTap(std::string_view button) const;
    /// Presses it for a frame and lets go, following it if its dialog is still springing up, and waiting if a tap has
    /// only just brought it under the finger. Throws when it stays hidden or covered.
    void Tap(std::string_view button);
    /// Taps it as Tap does, and at once again at the same place, as a quick player might.
    void DoubleTap(std::string_view button);
    /// Holds the joystick from the next step on; a deflection of length 1 is all the way.
    void PushStick(engine::Vec2 deflection);
    void ReleaseStick();

private:
    engine::Handle<engine::FloatingJoystick> stick_;
    std::optional<Game> game_;
};
