/*
 * Scales one fraction per call to the wanted range, taking the dictated ones first, oldest before
 * newest, and drawing from the seeded stream once they run out.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine
{

float RandomStream::Fraction()
{
    // SplitMix64, cut down to the 24 bits that a float can hold.
    constexpr std::uint32_t Largest = (1u << 24) - 1;
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // Dividing by the largest 24-bit value, not by 2^24, lets 1 itself come up.
    return static_cast<float>(bits >> 40) / Largest;
}

float Random::Range(float min, float max)
{
    return std::lerp(min, max, NextFraction());
}

int Random::Range(int min, int max)
{
    // In double, since max - min may not fit an int. From 0 to 10, a fraction of 1 gives 10, which
    // the next line brings down to 9.
    const double offset = std::floor((static_cast<double>(max) - min) * NextFraction());
    return max <= min ? min : static_cast<int>(std::min(min + offset, max - 1.0));
}

void Random::Dictate(std::initializer_list<float> fractions)
{
    dictated_.insert(dictated_.end(), fractions);
}

float Random::NextFraction()
{
    if (dictated_.empty())
        return stream_.Fraction();
    const float fraction = dictated_.front();
    dictated_.erase(dictated_.begin());
    return fraction;
}

} // namespace engine
