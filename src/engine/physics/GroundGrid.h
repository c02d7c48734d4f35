#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace engine
{

/// Items with a `Position`, sorted into the squares of the ground so that those near a place are quickly found. The
/// squares wrap round like a repeating tile, which lets a small table cover a world of any size.
template <class Item>
class GroundGrid
{
public:
    /// Within a square the items keep their order.
    void Assign(std::span<const Item> items)
    {
        std::ranges::fill(starts_, 0);
        squares_.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            ++starts_[squares_[i] = SquareOf(items[i].Position)];
        for (std::size_t square = 1; square < starts_.size(); ++square)
            starts_[square] += starts_[square - 1];
        items_.resize(items.size());
        for (std::size_t i = items.size(); i-- > 0;)
            items_[--starts_[squares_[i]]] = items[i];
    }

    std::span<const Item> Items() const { return items_; }

    /// Visits once each item whose x and z lie within `area`, and some that don't.
    template <class Visitor>
    void ForEachAround(const Bounds& area, Visitor&& visit) const
    {
        const int left = Line(area.Min.x);
        const int first = left & Wrap;
        const int end = first + std::min(Line(area.Max.x) - left + 1, Side);
        const int near = Line(area.Min.z);
        const int far = std::min(Line(area.Max.z), near + Wrap);
        for (int row = near; row <= far; ++row)
        {
            const int* starts = &starts_[(row & Wrap) * Side];
            for (int i = starts[first], stop = starts[std::min(end, Side)]; i < stop; ++i)
                visit(items_[i]);
            if (end > Side)
                for (int i = starts[0], stop = starts[end - Side]; i < stop; ++i)
                    visit(items_[i]);
        }
    }

private:
    static constexpr float SquareSize = 1.5f;
    static constexpr int Side = 64;
    static constexpr int Wrap = Side - 1;

    static int Line(float coordinate)
    {
        // Shifted to be positive, so that the conversion rounds down; clamped, so that it is defined even for NaN.
        constexpr float Shift = 1 << 16;
        return static_cast<int>(std::min(std::max(0.0f, coordinate * (1 / SquareSize) + Shift), 2 * Shift));
    }

    static int SquareOf(Vec3 position) { return (Line(position.z) & Wrap) * Side + (Line(position.x) & Wrap); }

    std::vector<Item> items_;
    /// The square of each item being assigned, found once.
    std::vector<int> squares_;
    /// Where each square's items begin, and after the last one the number of items.
    std::vector<int> starts_ = std::vector<int>(Side * Side + 1);
};

} // namespace engine
