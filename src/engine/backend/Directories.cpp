#include "engine/backend/Directories.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace engine
{
namespace
{

std::filesystem::path TakePath(char* text, const std::string& what)
{
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    if (!owned)
        throw std::runtime_error("could not find " + what + " (" + SDL_GetError() + ")");
    return owned.get();
}

/// SDL takes any XDG_DATA_HOME, and puts the files under the root for an empty HOME or under the current directory
/// for a relative one. The base-directory convention ignores a relative XDG_DATA_HOME, and neither is a home.
void ForgetRelativeBaseDirectories()
{
    for (const char* name : {"XDG_DATA_HOME", "HOME"})
        if (const char* value = std::getenv(name); value && !std::filesystem::path(value).is_absolute())
            unsetenv(name);
}

} // namespace

std::filesystem::path ExecutableDirectory()
{
    return TakePath(SDL_GetBasePath(), "the game's own directory");
}

std::filesystem::path UserDirectory(const std::string& application)
{
    ForgetRelativeBaseDirectories();
    return TakePath(SDL_GetPrefPath("", application.c_str()), "a directory for the progress");
}

} // namespace engine
