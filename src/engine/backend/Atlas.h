#pragma once

#include "engine/backend/Bitmap.h"
#include "engine/backend/Gl.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace engine
{

/// A square texture that bitmaps are packed into, on shelves. Nothing leaves it until it is cleared.
class Atlas
{
public:
    explicit Atlas(int side);

    int Side() const { return side_; }
    /// Where the bitmap now lies, in texels; an empty area when there was no room.
    Area Add(const Bitmap& bitmap);
    /// Some bitmap has found no room since the last Clear.
    bool HasOverflowed() const { return hasOverflowed_; }
    void Clear();
    void Bind() const { texture_.Bind(); }

private:
    struct Shelf
    {
        int Bottom, Height, UsedWidth;
    };

    /// Null when there is no room.
    Shelf* ShelfFor(glm::ivec2 size);

    int side_;
    gl::Texture texture_;
    std::vector<Shelf> shelves_;
    bool hasOverflowed_ = false;
};

} // namespace engine
