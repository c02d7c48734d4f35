#pragma once

#include "support/game/VirtualDisplay.h"

#include <csignal>
#include <optional>

/// The shipped executable on a display and a data directory of its own. Like a player, a test has only the pointer and
/// the pixels.
class WindowedGame
{
public:
    /// Holds the progress and the log, and lasts from launch to launch.
    TempDirectory Data;
    VirtualDisplay Display;
    /// Changes to the game's environment, as Process takes them. They go before the defaults, which keep it silent.
    std::vector<std::string> Environment;

    /// Returns once the window shows something.
    void Launch();
    /// The exit status.
    int Quit(int signal = SIGTERM);
    /// What the game has printed.
    std::string Output() const { return process_.value().Output(); }

    void Click(engine::Vec2 point) const;
    /// Waits for a picture that passes the test. Throws when the game ends instead.
    [[nodiscard]] bool Shows(const engine::FunctionRef<bool(const Screenshot&)>& test);

private:
    std::optional<Process> process_;
};
