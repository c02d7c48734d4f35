#include "engine/backend/FrameLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

namespace engine
{
namespace
{

/// No real finger has this number.
constexpr std::int64_t MouseFinger = std::numeric_limits<std::int64_t>::min();
/// A signal doesn't wake a wait for events, so a paused game looks up this often.
constexpr int PausedWaitMilliseconds = 100;

} // namespace

FrameLoop::FrameLoop(Window& window, LoopClient client) : window_(window), client_(std::move(client)) {}

void FrameLoop::Run()
{
    while (true)
    {
        if (isPaused_)
            SDL_WaitEventTimeout(nullptr, PausedWaitMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
        if (Application::Get().IsQuitRequested())
            return;
        if (isPaused_)
            continue;
        RunFrame();
        Sleep();
    }
}

void FrameLoop::RunFrame()
{
    const Clock::time_point before = std::exchange(lastFrame_, Clock::now());
    Screen::Get().Size = window_.Size();
    client_.Step(std::chrono::duration<float>(lastFrame_ - before).count());
    // The client logs what its step raises. What the sound and the picture raise ends the game too, and a player who
    // has no terminal looks for it in the log.
    try
    {
        mixer_.Update();
        presenter_.Draw();
    }
    catch (const std::exception& error)
    {
        Log::Error("{}", error.what());
        throw;
    }
    window_.Swap();
}

void FrameLoop::Sleep()
{
    // Frames keep to a beat, so that oversleeping doesn't add up; one that is late starts the beat anew.
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / Application::Get().TargetFrameRate;
    nextFrame_ = std::max(nextFrame_ + period, Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

void FrameLoop::Handle(const SDL_Event& event)
{
    const auto pushFinger = [&](PointerPhase phase) {
        PushPointer(phase, {event.tfinger.x, event.tfinger.y}, event.tfinger.fingerId);
    };
    switch (event.type)
    {
    // SDL turns SIGINT and SIGTERM into this too.
    case SDL_QUIT:
    case SDL_APP_TERMINATING: Application::Get().Quit(); break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
    case SDL_FINGERDOWN: pushFinger(PointerPhase::Down); break;
    case SDL_FINGERMOTION: pushFinger(PointerPhase::Move); break;
    case SDL_FINGERUP: pushFinger(PointerPhase::Up); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            PushMouse(event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up, event.button.x,
                      event.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            PushMouse(PointerPhase::Move, event.motion.x, event.motion.y);
        break;
    default: break;
    }
}

void FrameLoop::HandleWindow(int change)
{
    switch (change)
    {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: client_.SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: client_.SetFocus(false); break;
    default: break;
    }
}

void FrameLoop::SetPaused(bool isPaused)
{
    if (std::exchange(isPaused_, isPaused) == isPaused)
        return;
    client_.SetPaused(isPaused);
    mixer_.SetPaused(isPaused);
    lastFrame_ = Clock::now();
}

void FrameLoop::PushPointer(PointerPhase phase, Vec2 place, std::int64_t finger) const
{
    Pointers::Get().Push({phase, Vec2(place.x, 1 - place.y) * Vec2(window_.Size()), finger});
}

void FrameLoop::PushMouse(PointerPhase phase, int x, int y) const
{
    PushPointer(phase, Vec2(x, y) / Vec2(window_.SizeInPoints()), MouseFinger);
}

} // namespace engine
