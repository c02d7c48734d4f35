/*
 * Turns a tween's time into its progress, by a named ease or by a curve through keys. A named ease
 * is split by its place in the enum into a family and a form, so the order of Ease, Families and
 * Form must agree. The shapes needn't be exact at 0 and 1, because Evaluate answers those times
 * itself.
 */
#include "engine/tween/Ease.h"

#include "engine/storage/DataNode.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine
{
namespace
{

/// The "in" form of a family of eases; the other two are its mirror images.
using Shape = float (*)(float);

enum class Form
{
    In,
    Out,
    InOut,
};
constexpr int FormCount = 3;

float Sine(float t)
{
    return 1 - std::cos(t * Pi / 2);
}

template <int Exponent>
float Power(float t)
{
    float result = 1;
    for (int i = 0; i < Exponent; ++i)
        result *= t;
    return result;
}

float Expo(float t)
{
    // Gives about 0.001 at 0, not 0.
    return std::exp2(10 * (t - 1));
}

float Circ(float t)
{
    return 1 - std::sqrt(1 - t * t);
}

float Elastic(float t)
{
    constexpr float Period = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * Pi / Period);
}

float Back(float t)
{
    // Backs off by a tenth of the way.
    constexpr float Pull = 1.70158f;
    return t * t * ((Pull + 1) * t - Pull);
}

/// Parabolas of one steepness, each half as wide as the next, the last cut off at its top.
float Bounce(float t)
{
    constexpr float WholeWidth = 2.75f;
    float fromTop = (1 - t) * WholeWidth;
    float halfWidth = 1;
    while (fromTop > halfWidth && halfWidth > 0.125f)
    {
        // Steps from the centre of one parabola to that of the next, half as wide. At t = 0.5,
        // fromTop goes from 1.375 to -0.125 and halfWidth to 0.5, which gives 0.234.
        fromTop -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - fromTop * fromTop;
}

/// In the order of Ease, from InSine on.
constexpr std::array<Shape, 10> Families{Sine, Power<2>, Power<3>, Power<4>, Power<5>,
                                         Expo, Circ,     Elastic,  Back,     Bounce};

float Apply(Shape shape, Form form, float t)
{
    if (form == Form::In)
        return shape(t);
    if (form == Form::Out)
        return 1 - shape(1 - t);
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

float Flash(Ease ease, float t)
{
    constexpr float Legs = 3;
    // Rises to 1 at a third of the time, falls to 0 at two thirds and rises again.
    const float there = 1 - std::abs(1 - std::fmod(t * Legs, 2.0f));
    if (ease == Ease::Flash)
        return there;
    return Apply(Power<2>, static_cast<Form>(static_cast<int>(ease) - static_cast<int>(Ease::InFlash)), there);
}

/// The slope between a key's neighbours.
float SlopeAt(const std::vector<Vec2>& keys, std::size_t index)
{
    // The first and last key stand in for the neighbour they lack. Needs two keys, which Evaluate
    // has made sure of.
    const Vec2 span = keys[std::min(index + 1, keys.size() - 1)] - keys[index > 0 ? index - 1 : 0];
    return span.y / span.x;
}

} // namespace

float Evaluate(Ease ease, float time)
{
    if (time <= 0 || time >= 1 || ease == Ease::Linear)
        return std::clamp(time, 0.0f, 1.0f);
    if (ease >= Ease::Flash)
        return Flash(ease, time);
    // OutQuad is 4 places after InSine: 4 / 3 picks the second family, and 4 % 3 the form Out.
    const int index = static_cast<int>(ease == Ease::Unset ? Ease::OutQuad : ease) - static_cast<int>(Ease::InSine);
    return Apply(Families[index / FormCount], static_cast<Form>(index % FormCount), time);
}

float EaseCurve::Evaluate(float time) const
{
    if (Keys.empty())
        return time;
    // The first key later than `time`, so a time equal to a key's starts the segment after it.
    const std::size_t next = std::ranges::upper_bound(Keys, time, {}, [](Vec2 key) { return key.x; }) - Keys.begin();
    if (next == 0)
        return Keys.front().y;
    if (next == Keys.size())
        return Keys.back().y;

    // A cubic Hermite segment.
    const Vec2 from = Keys[next - 1];
    const Vec2 span = Keys[next] - from;
    const float t = (time - from.x) / span.x;
    // Its term is 0 at both ends of the segment, so the line meets the keys whatever the slopes.
    const float bend = SlopeAt(Keys, next - 1) * (1 - t) - SlopeAt(Keys, next) * t;
    return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * bend;
}

void Read(const DataNode& node, EaseCurve& curve)
{
    Read(node, curve.Keys);
    // The binary search in Evaluate relies on this order. Two keys at the same time are refused
    // too.
    if (std::ranges::adjacent_find(curve.Keys, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != curve.Keys.end())
        node.FailExpecting("keys in rising order of time");
}

} // namespace engine
