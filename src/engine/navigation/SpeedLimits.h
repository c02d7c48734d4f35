#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine
{

/// How fast an agent may move in certain directions, so as not to walk into what is there.
class SpeedLimits
{
public:
    /// `direction` is of unit length, `speed` not negative: standing still is always allowed.
    void Add(Vec2 direction, float speed)
    {
        if (count_ < Capacity)
            limits_[count_++] = {direction.x, direction.y, speed};
    }

    /// The allowed velocity nearest to `wanted`. It slides past one neighbour and comes to rest between two.
    Vec2 Apply(Vec2 wanted) const;

private:
    /// More neighbours than this only fit round an agent in a crush, which the pushing resolves.
    static constexpr int Capacity = 16;

    /// Plain floats, so that the array costs nothing to set up.
    struct Limit
    {
        float X, Z, Speed;

        Vec2 Direction() const { return {X, Z}; }
    };

    Vec2 NearestOnLimit(int index, Vec2 wanted) const;

    std::array<Limit, Capacity> limits_;
    int count_ = 0;
};

} // namespace engine
