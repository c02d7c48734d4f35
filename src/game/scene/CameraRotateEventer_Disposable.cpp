/*
 * Enlists itself at the start, is switched off by OnInit, and is switched on by OnEventCheck for a
 * single turn.
 */
#include "game/scene/CameraRotateEventer_Disposable.h"

#include "game/scene/GameManager.h"

void CameraRotateEventer_Disposable::OnStart()
{
    GameManager::Enlist(GameManager::Instance()->CameraEventerList_Disposable, *this);
}

void CameraRotateEventer_Disposable::OnInit()
{
    Object().SetActive(false);
}

void CameraRotateEventer_Disposable::OnEventCheck()
{
    if (PlayingSectorLevel() == SectorNumber + 1)
        Object().SetActive(true);
}

void CameraRotateEventer_Disposable::OnTriggerEnter(engine::SceneObject& other)
{
    // A refused entry leaves the trigger armed for a later one.
    if (!CanTurn(other))
        return;
    Turn(other, DestCameraRotate);
    Object().SetActive(false);
}
