/*
 * Enlists a conditional trigger with the game manager and picks the yaw by comparing x; an equal x
 * counts as right.
 */
#include "game/scene/CameraRotateEnveter_Horizontal.h"

#include "game/scene/GameManager.h"

void CameraRotateEnveter_Horizontal::OnStart()
{
    if (IsUseCondition)
        GameManager::Enlist(GameManager::Instance()->CameraEventerList_Horizontal, *this);
}

float CameraRotateEnveter_Horizontal::YawFor(engine::Vec3 squadPosition) const
{
    return squadPosition.x < Object().Position().x ? LeftCameraRotate : RightCameraRotate;
}
