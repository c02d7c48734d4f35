/*
 * Finds the allowed velocity nearest to the wanted one by taking the limits in turn, each a
 * half-plane of velocities, and moving onto a limit's line when the best so far breaks it.
 */
#include "engine/navigation/SpeedLimits.h"

#include <algorithm>
#include <limits>

namespace engine
{

Vec2 SpeedLimits::Apply(Vec2 wanted) const
{
    // If the best velocity so far breaks the next limit, the new best lies on that limit's line.
    Vec2 best = wanted;
    for (int index = 0; index < count_; ++index)
        if (glm::dot(best, limits_[index].Direction()) > limits_[index].Speed)
            best = NearestOnLimit(index, wanted);
    return best;
}

Vec2 SpeedLimits::NearestOnLimit(int index, Vec2 wanted) const
{
    constexpr float Parallel = 1e-4f;
    // Wanted (3, 2) under direction (1, 0) and speed 1: foot (1, 0), along (0, 1), result (1, 2).
    const Vec2 foot = limits_[index].Direction() * limits_[index].Speed;
    const Vec2 along(-limits_[index].Z, limits_[index].X);

    float least = std::numeric_limits<float>::lowest();
    float most = std::numeric_limits<float>::max();
    for (int earlier = 0; earlier < index; ++earlier)
    {
        const Limit& limit = limits_[earlier];
        const float slope = glm::dot(along, limit.Direction());
        const float room = limit.Speed - glm::dot(foot, limit.Direction());
        if (slope > Parallel)
            most = std::min(most, room / slope);
        else if (slope < -Parallel)
            least = std::max(least, room / slope);
    }
    // When the earlier limits leave nothing of the line, standing still keeps them all, as no
    // speed is negative.
    return least <= most ? foot + along * std::clamp(glm::dot(wanted, along), least, most) : Vec2{};
}

} // namespace engine
