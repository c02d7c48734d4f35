#include "game/scene/CameraTrigger.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/scene/GameManager.h"
#include "game/scene/Tags.h"

#include <cmath>

using namespace engine;

namespace
{

constexpr float TurnSeconds = 1.5f;
/// From the start of one turn of the view to the start of the next, at least: a squad steered to and fro across the
/// lines of a bend would otherwise swing the view back and forth.
constexpr double TurnGapSeconds = 3;
constexpr float SameYawDegrees = 0.01f;

bool IsSameYaw(float first, float second)
{
    return std::abs(std::remainder(first - second, 360.0f)) < SameYawDegrees;
}

/// The rest of a turn begun at `startedAt`, which killing the squad's tweens has stopped.
void Resume(SceneObject& squad, float yaw, double startedAt)
{
    const double left = startedAt + TurnSeconds - Time::Get().Seconds();
    if (left > 0)
        Tweens::Get().Rotate(squad, {0, yaw, 0}, static_cast<float>(left)).SetEase(Ease::Linear);
}

} // namespace

bool CameraTrigger::CanTurn(const SceneObject& other)
{
    return other.Tag == SquadTag && GameManager::Instance()->IsPlayingGame;
}

void CameraTrigger::Turn(SceneObject& squad, float yaw)
{
    GameManager::ViewTurn& latest = GameManager::Instance()->LatestViewTurn;
    const double now = Time::Get().Seconds();
    const bool isWaiting = latest.StartsAt > now;
    if (!isWaiting && IsSameYaw(yaw, latest.Yaw))
        return;
    Tweens& tweens = Tweens::Get();
    tweens.Kill(squad);
    if (isWaiting)
    {
        // The waiting turn gives way to this one, at the same time; none is needed to head where the squad heads.
        const double startedAt = latest.StartsAt - TurnGapSeconds;
        Resume(squad, latest.YawBefore, startedAt);
        if (IsSameYaw(yaw, latest.YawBefore))
        {
            latest = {startedAt, latest.YawBefore, latest.YawBefore};
            return;
        }
    }
    else
    {
        Resume(squad, latest.Yaw, latest.StartsAt);
        latest = {std::max(now, latest.StartsAt + TurnGapSeconds), yaw, latest.Yaw};
    }
    latest.Yaw = yaw;
    tweens.Rotate(squad, {0, yaw, 0}, TurnSeconds)
        .SetDelay(static_cast<float>(latest.StartsAt - now))
        .SetEase(Ease::Linear);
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
