#pragma once

#include "base/BaseUtility/TweenBehaviour.h"

/// Tweens its object's Euler angles, by default for ever.
class OrvaneTweenRotation : public TweenBehaviour
{
public:
    engine::Vec3 StartAngle;
    engine::Vec3 EndAngle;
    engine::RotateMode RotMode = engine::RotateMode::Shortest;
    /// Works on the local rotation, or else on the world rotation.
    bool IsLocal = true;

    OrvaneTweenRotation() : TweenBehaviour("OrvaneTweenRotation", engine::Tween::Endless) {}

private:
    void SetStartValue() override;
    engine::Tween& StartTween() override;
};
BOOST_DESCRIBE_STRUCT(OrvaneTweenRotation, (TweenBehaviour), (StartAngle, EndAngle, RotMode, IsLocal))
