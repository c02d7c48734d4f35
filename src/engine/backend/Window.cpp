#include "engine/backend/Window.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <algorithm>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

/// The message bus's library leaks when SDL finds no bus, and the software rasteriser now and then loses a shader
/// variant that it compiled.
const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1\nleak:swrast_dri\nleak:libLLVM";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

namespace engine
{
namespace
{

/// Left free above and below, for a title bar.
constexpr int DisplayMargin = 64;
constexpr int DepthBits = 24;
constexpr int ChannelBits = 8;

[[noreturn]] void Fail(const std::string& problem)
{
    throw DisplayError(problem + " (" + SDL_GetError() + ")");
}

SDL_Window* OpenWindow(const std::string& title, glm::ivec2 size)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, ChannelBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        Fail("no window with OpenGL ES 3.0 could be opened");
    return window;
}

} // namespace

Display::Display()
{
    // Fingers come as fingers and the mouse as the mouse, each once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Without this directory there is no Wayland, whose library would say so on the terminal.
    if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("there is no display");

    // Failing all else, SDL picks a driver that shows nothing. That will do only for those who asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !isDriverChosen)
    {
        SDL_Quit();
        throw DisplayError("there is no display");
    }
}

Display::~Display()
{
    SDL_Quit();
}

glm::ivec2 Display::FittedWindowSize() const
{
    SDL_Rect room{};
    int height = Screen::DefaultHeight;
    if (SDL_GetDisplayUsableBounds(0, &room) == 0 && room.h > DisplayMargin)
        height = std::min(height, room.h - DisplayMargin);
    return {height * Screen::DefaultWidth / Screen::DefaultHeight, height};
}

struct Window::Context
{
    explicit Context(SDL_Window* window) : Value(SDL_GL_CreateContext(window))
    {
        if (!Value)
            Fail("the display has no usable OpenGL ES 3.0");
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() { SDL_GL_DeleteContext(Value); }

    SDL_GLContext Value;
};

Window::Window(const Display& display, const std::string& title, std::optional<glm::ivec2> size)
    : window_(OpenWindow(title, size.value_or(display.FittedWindowSize())), SDL_DestroyWindow),
      context_(std::make_unique<Context>(window_.get()))
{
    SDL_GL_SetSwapInterval(1);
}

Window::~Window()
{
#ifdef __SANITIZE_ADDRESS__
    // Now rather than at exit: once the graphics driver is unloaded, its memory can't be told from ours.
    __lsan_do_leak_check();
#endif
}

glm::ivec2 Window::Size() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 Window::SizeInPoints() const
{
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::Swap()
{
    SDL_GL_SwapWindow(window_.get());
}

void Window::OpenUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
}

} // namespace engine
