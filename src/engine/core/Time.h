#pragma once

#include "engine/core/Ambient.h"

#include <algorithm>
#include <cstdint>

namespace engine
{

/// The game's clock, in seconds. It moves only when a frame begins.
class Time : public Ambient<Time>
{
public:
    /// A longer frame counts as this long, so that a stall neither eats timers nor starts a catch-up spiral.
    static constexpr float LongestFrame = 0.1f;

    /// Game time per unit of real time. A change takes effect with the next frame.
    float Scale = 1;

    void BeginFrame(float realSeconds)
    {
        unscaledDelta_ = std::clamp(realSeconds, 0.0f, LongestFrame);
        delta_ = unscaledDelta_ * Scale;
        time_ += delta_;
        unscaledTime_ += unscaledDelta_;
        ++frame_;
    }

    float Delta() const { return delta_; }
    float UnscaledDelta() const { return unscaledDelta_; }
    /// The deltas of all frames so far, added up.
    double Seconds() const { return time_; }
    /// The unscaled deltas of all frames so far, added up.
    double UnscaledTime() const { return unscaledTime_; }
    std::uint64_t Frame() const { return frame_; }

private:
    float delta_ = 0;
    float unscaledDelta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace engine
