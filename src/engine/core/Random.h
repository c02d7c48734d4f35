#pragma once

#include "engine/core/Ambient.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine
{

/// A small seeded generator that gives the same numbers on every platform.
class RandomStream
{
public:
    explicit RandomStream(std::uint64_t seed) : state_(seed) {}

    /// From 0 to 1, both included.
    float Fraction();
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Fraction(); }

private:
    std::uint64_t state_;
};

/// The generator that the rules of play share. Anything that is only for show keeps a RandomStream of its own, so
/// that looks never change a run.
class Random : public Ambient<Random>
{
public:
    explicit Random(std::uint64_t seed = 1) : stream_(seed) {}

    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From `min` up to but excluding `max`; `min` when there is no such number.
    int Range(int min, int max);

    /// Makes the next draws land at these fractions of their ranges: 0 is the lowest result, 1 the highest.
    void Dictate(std::initializer_list<float> fractions);

private:
    float NextFraction();

    RandomStream stream_;
    std::vector<float> dictated_;
};

} // namespace engine
