#include "engine/backend/Directories.h"

#include <SDL.h>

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

} // namespace

std::filesystem::path ExecutableDirectory()
{
    return TakePath(SDL_GetBasePath(), "the game's own directory");
}

std::filesystem::path UserDirectory(const std::string& application)
{
    return TakePath(SDL_GetPrefPath("", application.c_str()), "a directory for the progress");
}

} // namespace engine
