/*
 * Slides the door and switches the obstacle together, then tells GameManager when the squad leaves
 * the trigger on the far side of an open gate.
 */
#include "game/scene/GateController.h"

#include "engine/tween/Tweens.h"
#include "game/scene/GameManager.h"
#include "game/scene/Tags.h"

using namespace engine;

namespace
{

constexpr float OpenDoorHeight = -7;
constexpr float SlideSeconds = 0.5f;

} // namespace

void GateController::OnGateSetting(bool isGateOpen)
{
    IsGateOpen = isGateOpen;
    PlayerObstacle->SetActive(!isGateOpen);
    // An earlier slide still running would fight the new one over the door's height.
    Tweens::Get().Kill(*GateDoor);
    Tweens::Get().MoveLocalY(*GateDoor, isGateOpen ? OpenDoorHeight : 0, SlideSeconds).SetEase(Ease::OutCirc);
}

void GateController::OnTriggerExit(SceneObject& other)
{
    if (IsGateOpen && other.Tag == SquadTag && LeadsIntoPlayedSector() && IsBeyond(other.Position()))
        GameManager::Instance()->EnterPlayerInSector();
}

bool GateController::LeadsIntoPlayedSector() const
{
    return GameManager::Instance()->CurrentSectorData->SECTOR_LEVEL == SectorIndex + 1;
}

bool GateController::IsBeyond(Vec3 position) const
{
    const Vec3 gate = Object().Position();
    // For a leftward gate at x = 10, leaving at 8 counts as through and leaving at 12 as turned
    // back; without the flag it is the reverse.
    return IsVerticalMode ? position.z > gate.z : IsLeftPassMode == (position.x < gate.x);
}
