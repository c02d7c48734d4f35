#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

namespace engine
{

/// First in, first out. Unlike std::queue it allocates only when it holds more than ever before.
template <class T>
class Queue
{
public:
    bool IsEmpty() const { return count_ == 0; }
    std::size_t Count() const { return count_; }
    /// Counted from the head.
    const T& operator[](std::size_t index) const { return ring_[(head_ + index) % ring_.size()]; }

    void Push(T value)
    {
        if (count_ == ring_.size())
            Grow();
        ring_[(head_ + count_++) % ring_.size()] = value;
    }

    T Pop()
    {
        assert(!IsEmpty());
        const T value = ring_[head_];
        head_ = (head_ + 1) % ring_.size();
        --count_;
        return value;
    }

private:
    void Grow()
    {
        std::rotate(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(head_), ring_.end());
        head_ = 0;
        ring_.resize(2 * ring_.size() + 1);
    }

    std::vector<T> ring_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

} // namespace engine
