#pragma once

#include <SDL_surface.h>

#include <cstdint>
#include <memory>
#include <span>

namespace engine
{

struct SurfaceDeleter
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// The bytes of a row, counted from the bottom up.
inline std::span<const std::uint8_t> RowOf(const SDL_Surface& surface, int y)
{
    const auto pitch = static_cast<std::size_t>(surface.pitch);
    return {static_cast<const std::uint8_t*>(surface.pixels) + pitch * (surface.h - 1 - y), pitch};
}

} // namespace engine
