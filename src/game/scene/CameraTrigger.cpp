#include "game/scene/CameraTrigger.h"

#include "engine/tween/Tweens.h"
#include "game/scene/GameManager.h"
#include "game/scene/Tags.h"

using namespace engine;

namespace
{

constexpr float TurnSeconds = 1.5f;

} // namespace

bool CameraTrigger::CanTurn(const SceneObject& other)
{
    return other.Tag == SquadTag && GameManager::Instance()->IsPlayingGame;
}

void CameraTrigger::Turn(SceneObject& squad, float yaw)
{
    Tweens::Get().Kill(squad);
    Tweens::Get().Rotate(squad, {0, yaw, 0}, TurnSeconds).SetEase(Ease::Linear);
}

int CameraTrigger::PlayingSectorLevel()
{
    return GameManager::Instance()->CurrentSectorData->SECTOR_LEVEL;
}

void TwoWayCameraTrigger::OnInit()
{
    Object().SetActive(!IsUseCondition || !isActiveMode);
}

void TwoWayCameraTrigger::OnEventCheck()
{
    if (IsUseCondition && SectorNumber < PlayingSectorLevel())
        Object().SetActive(isActiveMode);
}

void TwoWayCameraTrigger::OnTriggerExit(SceneObject& other)
{
    if (CanTurn(other))
        Turn(other, YawFor(other.Position()));
}
