#pragma once

#include "game/scene/CameraTrigger.h"

/// Turns the squad to one of two yaws as it leaves along x. Left is the side of smaller x.
class CameraRotateEnveter_Horizontal : public TwoWayCameraTrigger
{
public:
    float LeftCameraRotate = 0;
    float RightCameraRotate = 0;

private:
    void OnStart() override;
    float YawFor(engine::Vec3 squadPosition) const override;

    BOOST_DESCRIBE_CLASS(CameraRotateEnveter_Horizontal, (TwoWayCameraTrigger), (LeftCameraRotate, RightCameraRotate),
                         (), ())
};
