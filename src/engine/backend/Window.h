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

/// A resizable window with an OpenGL ES 3.0 context, which is current for as long as it lives.
class Window
{
public:
    /// Without a size it is a portrait that fits the display. Throws a DisplayError.
    Window(const std::string& title, std::optional<glm::ivec2> size);
    ~Window();

    /// In pixels.
    glm::ivec2 Size() const;
    /// In the units of mouse events, which on a dense display are larger than pixels.
    glm::ivec2 SizeInPoints() const;
    /// Shows what has been drawn.
    void Swap();

    static void OpenUrl(const std::string& url);

private:
    struct Video
    {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };
    struct Context;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<Context> context_;
};

} // namespace engine
