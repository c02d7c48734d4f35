/*
 * Packs bitmaps left to right on shelves stacked from row 0 up, each with a rim of repeated
 * texels. One that fits nowhere sets a flag that lasts until Clear.
 */
#include "engine/backend/Atlas.h"

#include <algorithm>

namespace engine
{
namespace
{

/// With its outermost texels repeated all round, so that filtering never reaches a neighbour.
Bitmap WithRim(const Bitmap& bitmap)
{
    const glm::ivec2 last = bitmap.Size() - 1;
    Bitmap rimmed(bitmap.Size() + 2);
    for (int y = 0; y < rimmed.Size().y; ++y)
        for (int x = 0; x < rimmed.Size().x; ++x)
            rimmed.At(x, y) = bitmap.At(std::clamp(x - 1, 0, last.x), std::clamp(y - 1, 0, last.y));
    return rimmed;
}

} // namespace

Atlas::Atlas(int side) : side_(side), texture_(gl::PixelFormat::Rgba8, side, side) {}

Area Atlas::Add(const Bitmap& bitmap)
{
    const Bitmap rimmed = WithRim(bitmap);
    const glm::ivec2 size = rimmed.Size();
    Shelf* shelf = ShelfFor(size);
    if (!shelf)
    {
        hasOverflowed_ = true;
        return {};
    }
    const glm::ivec2 corner(shelf->UsedWidth, shelf->Bottom);
    shelf->UsedWidth += size.x;
    texture_.Write(corner.x, corner.y, size.x, size.y, std::as_bytes(std::span(rimmed.Values())));
    // Leaves the rim out: a 10 by 10 bitmap at corner (0, 0) takes 12 by 12 texels and is reported
    // as (1, 1) to (11, 11).
    return {corner + 1, corner + size - 1};
}

void Atlas::Clear()
{
    shelves_.clear();
    hasOverflowed_ = false;
}

Atlas::Shelf* Atlas::ShelfFor(glm::ivec2 size)
{
    constexpr int HeightStep = 16;
    // Rounds up to a multiple of 16, so 17 becomes 32 and similar heights share a shelf.
    const int height = (size.y + HeightStep - 1) / HeightStep * HeightStep;
    // Shelves at least twice as high are passed over, so that low bitmaps don't waste them.
    for (Shelf& shelf : shelves_)
        if (shelf.Height >= height && shelf.Height < 2 * height && shelf.UsedWidth + size.x <= side_)
            return &shelf;

    const int bottom = shelves_.empty() ? 0 : shelves_.back().Bottom + shelves_.back().Height;
    if (bottom + height > side_ || size.x > side_)
        return nullptr;
    return &shelves_.emplace_back(Shelf{bottom, height, 0});
}

} // namespace engine
