#include "game/scene/CameraTrigger.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/scene/GameManager.h"
#include "game/scene/Tags.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

using namespace engine;

namespace
{

constexpr float TurnSeconds = 1.5f;
/// From the start of one turn of the view to the start of the next, at least.
constexpr double TurnGapSeconds = 3;
constexpr float SameYawDegrees = 0.01f;

bool IsSameYaw(float first, float second)
{
    return std::abs(std::remainder(first - second, 360.0f)) < SameYawDegrees;
}

/// In degrees.
float Facing(const SceneObject& squad)
{
    const Vec3 forward = squad.Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

/// The game time from which a tween started now counts, since the tweens step by this frame's delta after the
/// triggers have run.
double FrameStart()
{
    return Time::Get().Seconds() - Time::Get().Delta();
}

/// A waiting turn is known by its start, so that dropping it never stops the turn before it, which may still be under
/// way and was itself once a waiting turn.
TweenId WaitingTurnId(double startsAt)
{
    return std::bit_cast<std::uint64_t>(startsAt);
}

} // namespace

bool CameraTrigger::CanTurn(const SceneObject& other)
{
    return other.Tag == SquadTag && GameManager::Instance()->IsPlayingGame;
}

void CameraTrigger::DropWaitingTurn()
{
    GameManager& game = *GameManager::Instance();
    const auto waiting = std::exchange(game.WaitingViewTurn, std::nullopt);
    if (!waiting)
        return;
    // One that has left its wait is under way, and stopping it would leave the view askew.
    if (waiting->StartsAt <= FrameStart())
        game.LatestViewTurn = *waiting;
    else
        Tweens::Get().KillById(WaitingTurnId(waiting->StartsAt));
}

void CameraTrigger::Turn(SceneObject& squad, float yaw)
{
    GameManager& game = *GameManager::Instance();
    const double now = FrameStart();
    DropWaitingTurn();

    const GameManager::ViewTurn& latest = game.LatestViewTurn;
    if (IsSameYaw(yaw, std::isinf(latest.StartsAt) ? Facing(squad) : latest.Yaw))
        return;
    Tweens& tweens = Tweens::Get();
    if (const double startsAt = latest.StartsAt + TurnGapSeconds; startsAt > now)
    {
        // The tween waits in game time, as the clock does, so that the pause and the offers hold it too.
        tweens.Rotate(squad, {0, yaw, 0}, TurnSeconds)
            .SetEase(Ease::Linear)
            .SetDelay(static_cast<float>(startsAt - now))
            .SetId(WaitingTurnId(startsAt));
        game.WaitingViewTurn = {startsAt, yaw};
        return;
    }
    tweens.Kill(squad);
    tweens.Rotate(squad, {0, yaw, 0}, TurnSeconds).SetEase(Ease::Linear);
    game.LatestViewTurn = {now, yaw};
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
