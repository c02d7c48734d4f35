#pragma once

#include "engine/ui/Widget.h"

namespace engine
{

/// Decorative movement of an object and its children. It runs on real time, so it goes on while the game is paused,
/// and starts afresh whenever the object appears.
class Motion final : public Widget
{
public:
    /// Degrees a second, anticlockwise.
    float Spin = 0;
    /// How far the scale swings either side of 1.
    float Pulse = 0;
    /// How far the object swings either side of its place, in canvas units.
    Vec2 Sway;
    /// Seconds for one swing there and back.
    float Period = 1;
    /// Seconds in which the object springs up to its size when it appears.
    float PopIn = 0;
    /// Seconds in which it fades in.
    float FadeIn = 0;

    void Adjust(WidgetFrame& frame) const override;

    BOOST_DESCRIBE_CLASS(Motion, (), (Spin, Pulse, Sway, Period, PopIn, FadeIn), (), ())

private:
    void OnEnable() override { age_ = 0; }
    void OnUpdate() override;

    /// A float would make a spinner stutter after some hours in the lobby.
    double age_ = 0;
};

} // namespace engine
