#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine
{

/// The device has no display, or none that can draw the game. The message is for the player.
class DisplayError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The connection to the device's display. Opening it changes the process's locale for a moment, so do that before
/// starting any thread.
class Display
{
public:
    /// Throws a DisplayError.
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// The game's portrait, smaller if there is no room for it.
    glm::ivec2 FittedWindowSize() const;
};

/// A resizable window with an OpenGL ES 3.0 context, which is current for as long as it lives.
class Window
{
public:
    /// Without a size it takes the fitted one. Throws a DisplayError.
    Window(const Display& display, const std::string& title, std::optional<glm::ivec2> size);
    ~Window();

    /// In pixels.
    glm::ivec2 Size() const;
    /// In the units of mouse events, which on a dense display are larger than pixels.
    glm::ivec2 SizeInPoints() const;
    /// Shows what has been drawn.
    void Swap();

    static void OpenUrl(const std::string& url);

private:
    struct Context;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<Context> context_;
};

} // namespace engine
