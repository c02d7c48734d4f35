/*
 * Renders a sprite's SVG at a given width and copies the pixels into a bitmap, multiplying colours
 * by alpha.
 */
#include "engine/backend/Bitmap.h"

#include "engine/backend/Surface.h"
#include "engine/ui/Sprite.h"

#include <SDL_image.h>

namespace engine
{

Bitmap Rasterize(const Sprite& sprite, int width)
{
    constexpr int Opaque = 255;
    SDL_RWops* file = SDL_RWFromConstMem(sprite.Svg.data(), static_cast<int>(sprite.Svg.size()));
    // A height of 0 keeps the picture's proportions.
    const Surface picture(IMG_LoadSizedSVG_RW(file, width, 0));
    SDL_RWclose(file);
    if (!picture || picture->format->format != SDL_PIXELFORMAT_RGBA32)
        throw DataError(sprite.Path + ": " + IMG_GetError());

    Bitmap bitmap({picture->w, picture->h});
    for (int y = 0; y < picture->h; ++y)
    {
        const std::uint8_t* rgba = RowOf(*picture, y).data();
        // Adding 127 rounds to the nearest: red 200 at alpha 128 gives (25600 + 127) / 255 = 100,
        // and alpha stays 128.
        for (int x = 0; x < picture->w; ++x, rgba += 4)
            bitmap.At(x, y) = (glm::ivec4(rgba[0], rgba[1], rgba[2], Opaque) * int{rgba[3]} + Opaque / 2) / Opaque;
    }
    return bitmap;
}

} // namespace engine
