#pragma once

#include "game/scene/CameraTrigger.h"

/// Turns the squad to one of two yaws as it leaves along z. Top is the side of larger z.
class CameraRotateEnveter_Vertical : public TwoWayCameraTrigger
{
public:
    float TopCameraRotate = 0;
    float BottomCameraRotate = 0;

private:
    void OnStart() override;
    float YawFor(engine::Vec3 squadPosition) const override;

    BOOST_DESCRIBE_CLASS(CameraRotateEnveter_Vertical, (TwoWayCameraTrigger), (TopCameraRotate, BottomCameraRotate), (),
                         ())
};
