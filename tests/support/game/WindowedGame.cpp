/*
 * Starts the game as a separate process on the virtual display and judges it by its pixels. Launch
 * must come before the other calls, which need the process it creates; after Quit the ended
 * process is kept, so its output can still be read.
 */
#include "support/game/WindowedGame.h"

#include "engine/render/Screen.h"

#include <fmt/core.h>

#include <stdexcept>

using namespace engine;

void WindowedGame::Launch()
{
    std::vector<std::string> environment = Environment;
    environment.insert(environment.end(),
                       {"DISPLAY=" + Display.Name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    const std::string size = fmt::format("{}x{}", Screen::DefaultWidth, Screen::DefaultHeight);
    process_.emplace(
        std::vector<std::string>{BinaryDirectory() / "sector-ten", "--data-dir", Data.Path(), "--size", size},
        environment);

    // The wait ends when something is drawn or the process ends, so the screen is asked once more
    // to tell the two apart.
    if (!Eventually([this] { return !Display.IsBlank() || !process_->IsRunning(); }) || Display.IsBlank())
        throw std::runtime_error("the game shows nothing: " + Output());
}

int WindowedGame::Quit(int signal)
{
    process_.value().Signal(signal);
    return process_->Wait();
}

void WindowedGame::Click(Vec2 point) const
{
    Display.MovePointer(point);
    Display.PressPointer();
    Display.ReleasePointer();
}

bool WindowedGame::Shows(const FunctionRef<bool(const Screenshot&)>& test)
{
    return Eventually([&] {
        // Checked on each try, so a crash is reported at once with the game's output instead of as
        // a picture that never came.
        if (!process_.value().IsRunning())
            throw std::runtime_error("the game has ended: " + Output());
        return test(Display.Capture());
    });
}
