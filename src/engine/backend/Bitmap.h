#pragma once

#include "engine/core/Math.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <vector>

namespace engine
{

struct Sprite;

/// A rectangle of values, a row at a time from the bottom up.
template <class Value>
class Grid
{
public:
    explicit Grid(glm::ivec2 size = {}) : size_(size), values_(static_cast<std::size_t>(size.x * size.y)) {}

    glm::ivec2 Size() const { return size_; }
    Value& At(int x, int y) { return values_[IndexOf(x, y)]; }
    const Value& At(int x, int y) const { return values_[IndexOf(x, y)]; }
    const std::vector<Value>& Values() const { return values_; }

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * size_.x + x; }

    glm::ivec2 size_;
    std::vector<Value> values_;
};

/// Colours that are already multiplied by their alpha.
using Bitmap = Grid<glm::u8vec4>;

/// The sprite at this width, its height rounded up at the bottom. Throws a DataError.
Bitmap Rasterize(const Sprite& sprite, int width);

} // namespace engine
