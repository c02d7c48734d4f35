/*
 * Supplies the two steps of a rotation tween, the starting pose and the eased turn to EndAngle,
 * both in the space that IsLocal picks.
 */
#include "base/BaseUtility/OrvaneTweenRotation.h"

using namespace engine;

void OrvaneTweenRotation::SetStartValue()
{
    if (IsLocal)
        Object().SetLocalEulerAngles(StartAngle);
    else
        Object().SetEulerAngles(StartAngle);
}

Tween& OrvaneTweenRotation::StartTween()
{
    Tween& tween = IsLocal ? Tweens::Get().RotateLocal(Object(), EndAngle, Duration, RotMode)
                           : Tweens::Get().Rotate(Object(), EndAngle, Duration, RotMode);
    return tween.SetEase(EaseType);
}
