/*
 * Enlists a conditional trigger with the game manager and picks the yaw by comparing z; an equal z
 * counts as bottom.
 */
#include "game/scene/CameraRotateEnveter_Vertical.h"

#include "game/scene/GameManager.h"

void CameraRotateEnveter_Vertical::OnStart()
{
    if (IsUseCondition)
        GameManager::Enlist(GameManager::Instance()->CameraEventerList_Vertical, *this);
}

float CameraRotateEnveter_Vertical::YawFor(engine::Vec3 squadPosition) const
{
    return squadPosition.z > Object().Position().z ? TopCameraRotate : BottomCameraRotate;
}
