#pragma once

#include "base/BaseUtility/TweenBehaviour.h"

/// Tweens its object's local scale, by default once.
class OrvaneTweenScale : public TweenBehaviour
{
public:
    engine::Vec3 StartScale{1};
    engine::Vec3 EndScale{1};
    /// Eases by `Curve` in place of `EaseType`.
    bool UseAnimationCurve = false;
    engine::EaseCurve Curve;

    OrvaneTweenScale() : TweenBehaviour("OrvaneTweenScale", 1) {}

private:
    void SetStartValue() override { Object().SetLocalScale(StartScale); }
    engine::Tween& StartTween() override;
};
BOOST_DESCRIBE_STRUCT(OrvaneTweenScale, (TweenBehaviour), (StartScale, EndScale, UseAnimationCurve, Curve))
