#pragma once

#include "game/scene/CameraTrigger.h"

/// Turns the squad once, as it comes in. It is armed when the run reaches the sector after SectorNumber.
class CameraRotateEventer_Disposable : public CameraTrigger
{
public:
    /// A yaw.
    float DestCameraRotate = 0;

    /// A run starts.
    void OnInit();
    /// The sector has changed.
    void OnEventCheck();
    void OnTriggerEnter(engine::SceneObject& other) override;

private:
    void OnStart() override;

    BOOST_DESCRIBE_CLASS(CameraRotateEventer_Disposable, (CameraTrigger), (DestCameraRotate), (), ())
};
