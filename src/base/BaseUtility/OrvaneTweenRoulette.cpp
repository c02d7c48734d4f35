/*
 * Drives a separate rotation tween and watches the indicator while it runs. RunRoulette notes the
 * current sector and starts the swing; OnUpdate then compares sectors frame by frame and reports a
 * change to the one callback that is set.
 */
#include "base/BaseUtility/OrvaneTweenRoulette.h"

#include "base/Utility/GameUtility_Transform.h"

#include <algorithm>

using namespace engine;

namespace
{

/// The wheel is seen from behind, so that its angles grow clockwise.
Vec3 WheelAngles(float degrees)
{
    return {0, 180, degrees};
}

} // namespace

void OrvaneTweenRoulette::RunRoulette(std::function<void(int)> onChangeSplit)
{
    LastSplit = GetCurrRouletteSplit(false);
    OnChangeSplit = std::move(onChangeSplit);
    // Clearing the other callback matters, as OnUpdate prefers the one without a colour.
    OnChangeSplitWithColor = {};
    TweenRoulette();
}

void OrvaneTweenRoulette::RunRoulette(std::function<void(int, Color)> onChangeSplit)
{
    LastSplit = GetCurrRouletteSplit(false);
    OnChangeSplit = {};
    OnChangeSplitWithColor = std::move(onChangeSplit);
    TweenRoulette();
}

OrvaneTweenRoulette::RouletteSplitInfo OrvaneTweenRoulette::GetCurrRouletteSplit(bool stop)
{
    if (RectTransIndicator)
    {
        // Stops the swing before the angle is read, so the result fits where the wheel comes to
        // rest.
        if (stop && DctRotator)
            DctRotator->KillTween();
        const float angle = GetConvertedAngle(RectTransIndicator->LocalEulerAngles().z);
        for (const RouletteSplitInfo& split : SplitInfoList)
        {
            const float start = GetConvertedAngle(split.AngleStart);
            const float end = GetConvertedAngle(split.AngleEnd);
            // Both ends count, so an angle of 30 between sectors 10 to 30 and 30 to 50 goes to the
            // one listed first.
            if (std::min(start, end) <= angle && angle <= std::max(start, end))
                return split;
        }
    }
    return SplitInfoList.empty() ? RouletteSplitInfo{.MultipleValue = 1} : SplitInfoList.front();
}

void OrvaneTweenRoulette::OnEnable()
{
    if (DctRotator)
        DctRotator->Object().SetLocalEulerAngles(WheelAngles(AngleStart));
}

void OrvaneTweenRoulette::OnUpdate()
{
    if (!DctRotator || !DctRotator->IsTweening())
        return;
    const RouletteSplitInfo split = GetCurrRouletteSplit(false);
    if (split == LastSplit)
        return;
    // Stored before the report, so that a callback that starts the roulette again keeps the
    // LastSplit set there.
    LastSplit = split;

    // Copies, since a callback may start the roulette again with another one.
    if (const auto report = OnChangeSplit)
        report(split.MultipleValue);
    else if (const auto reportWithColor = OnChangeSplitWithColor)
        reportWithColor(split.MultipleValue, split.SplitColor);
}

void OrvaneTweenRoulette::TweenRoulette()
{
    if (!DctRotator)
        return;
    DctRotator->KillTween();
    DctRotator->StartAngle = WheelAngles(AngleStart);
    DctRotator->EndAngle = WheelAngles(AngleEnd);
    // The rotator's own settings are overwritten, but its Loop, LoopType, Delay and IsLocal still
    // apply.
    DctRotator->EaseType = EaseType;
    DctRotator->RotMode = RotMode;
    DctRotator->Duration = Duration;
    DctRotator->RunTween();
}

float OrvaneTweenRoulette::GetConvertedAngle(float angle)
{
    return GameUtility::WrapAngle(angle);
}
