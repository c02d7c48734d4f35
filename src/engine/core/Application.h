#pragma once

#include "engine/core/Ambient.h"

#include <chrono>
#include <functional>
#include <string>

namespace engine
{

enum class Platform
{
    Desktop,
    Android,
    IPhone,
};

/// What the game knows about the device it runs on. Whoever starts the game hands it in.
struct Device
{
    Platform Kind = Platform::Desktop;
    std::function<std::chrono::system_clock::time_point()> WallClock = std::chrono::system_clock::now;
    /// Opens a web address in the device's browser.
    std::function<void(const std::string&)> OpenUrl = [](const std::string&) {};
    /// Decodes the sound at this asset path as the device will play it, and throws a DataError that names the file
    /// where it can't. Without a device there is nothing to refuse.
    std::function<void(const std::string&)> DecodeSound = [](const std::string&) {};
};

/// The running program: who it is, what it runs on, and what it asks of the loop that drives it.
class Application : public Ambient<Application>
{
public:
    std::string ProductName;
    /// The package name under which stores know the game.
    std::string Identifier;
    Device Host;
    /// Developer controls exist only while this is set.
    bool IsDeveloper = false;
    int TargetFrameRate = 60;

    std::chrono::system_clock::time_point Now() const { return Host.WallClock(); }

    /// Asks the loop to end after this frame.
    void Quit() { isQuitRequested_ = true; }
    bool IsQuitRequested() const { return isQuitRequested_; }

private:
    bool isQuitRequested_ = false;
};

} // namespace engine
