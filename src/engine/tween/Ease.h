#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

#include <vector>

namespace engine
{

class DataNode;

/// How a tween's progress follows its time. Unset is the default, which moves like OutQuad. The flashes go there,
/// back and there again.
enum class Ease
{
    // clang-format off
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    // clang-format on
};
BOOST_DESCRIBE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                    InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                    InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
                    InOutBack, InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash)

/// The progress at `time`: exactly 0 at 0 and 1 at 1. In between, the elastic and back eases overshoot.
float Evaluate(Ease ease, float time);

/// An ease drawn by hand: a smooth line through its keys. In data: [[time, progress], ...].
struct EaseCurve
{
    /// (time, progress), in rising order of time.
    std::vector<Vec2> Keys;

    /// Level before the first key and after the last; linear when there are no keys.
    float Evaluate(float time) const;
};

void Read(const DataNode& node, EaseCurve& curve);

} // namespace engine
