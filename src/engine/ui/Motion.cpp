/*
 * Works out spin, pulse, sway, pop-in and fade-in from one age, which OnUpdate advances and
 * OnEnable resets.
 */
#include "engine/ui/Motion.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine
{
namespace
{

/// From 0 to 1 over `seconds`.
float Progress(double age, float seconds)
{
    // With zero seconds the comparison fails at once, so the effect counts as finished and nothing
    // is divided by zero.
    return age < seconds ? static_cast<float>(age) / seconds : 1;
}

} // namespace

void Motion::Adjust(WidgetFrame& frame) const
{
    const auto swing = static_cast<float>(std::sin(age_ / Period * 2 * Pi));
    const float scale = (1 + Pulse * swing) * Evaluate(Ease::OutBack, Progress(age_, PopIn));
    // The whole turns are taken off while the angle is still a double, so the float keeps its
    // precision.
    const float angle = static_cast<float>(std::fmod(age_ * Spin, 360)) * RadiansPerDegree;
    const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * scale;

    // Has to come before Axes changes, or the sway would be spun and scaled too.
    frame.Origin = frame.ToScreen(Sway * swing);
    frame.Axes *= glm::mat2(right, Vec2(-right.y, right.x));
    frame.Alpha *= Progress(age_, FadeIn);
}

void Motion::OnUpdate()
{
    age_ += Time::Get().UnscaledDelta();
}

} // namespace engine
