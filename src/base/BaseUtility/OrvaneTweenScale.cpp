#include "base/BaseUtility/OrvaneTweenScale.h"

using namespace engine;

Tween& OrvaneTweenScale::StartTween()
{
    // The tween is the component's, so killing the object's own tweens leaves it running.
    Tween& tween = Tweens::Get().Value(
        *this, [this] { return Object().LocalScale(); }, [this](Vec3 scale) { Object().SetLocalScale(scale); },
        EndScale, Duration);
    return UseAnimationCurve ? tween.SetEase(Curve) : tween.SetEase(EaseType);
}
