#pragma once

#include "engine/backend/Mixer.h"
#include "engine/backend/Presenter.h"
#include "engine/backend/Window.h"
#include "engine/ui/Pointers.h"

#include <chrono>
#include <functional>

union SDL_Event;

namespace engine
{

/// What the loop drives.
struct LoopClient
{
    /// One frame, this many real seconds after the last.
    std::function<void(float)> Step;
    std::function<void(bool)> SetPaused;
    std::function<void(bool)> SetFocus;
};

/// Runs a game in a window at the application's frame rate: events, step, sound, picture, sleep. While the window is
/// minimised it only waits.
class FrameLoop
{
public:
    FrameLoop(Window& window, LoopClient client);

    /// Returns when the window is closed, the process is told to end, or the application quits.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void RunFrame();
    void Sleep();
    void Handle(const SDL_Event& event);
    void HandleWindow(int change);
    void SetPaused(bool isPaused);
    /// `place` is in fractions of the window, from its top left corner.
    void PushPointer(PointerPhase phase, Vec2 place, std::int64_t finger) const;
    void PushMouse(PointerPhase phase, int x, int y) const;

    Window& window_;
    LoopClient client_;
    Presenter presenter_;
    Mixer mixer_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
    bool isPaused_ = false;
};

} // namespace engine
