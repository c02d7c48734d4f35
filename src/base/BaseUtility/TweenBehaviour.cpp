/*
 * Runs one tween per component under a key of its own, by which it is found and killed; subclasses
 * supply the starting value and the tween.
 */
#include "base/BaseUtility/TweenBehaviour.h"

#include <fmt/core.h>

using namespace engine;

TweenBehaviour::TweenBehaviour(std::string_view className, int loop)
    : Loop(loop), TweenKey(fmt::format("{}_{}", InstanceNumber(), className))
{
}

bool TweenBehaviour::IsTweening() const
{
    return Tweens::Get().IsRunning(TweenKey);
}

void TweenBehaviour::Init(bool beKillTween)
{
    if (beKillTween)
        KillTween();
    SetStartValue();
}

void TweenBehaviour::KillTween()
{
    Tweens::Get().KillById(TweenKey);
}

void TweenBehaviour::RunTween(std::function<void()> callback)
{
    // Kills a running tween first, so OnEnable and OnStart may both start it without doubling it.
    Init();
    StartTween().SetLoops(Loop, LoopType).SetId(TweenKey).SetDelay(Delay).OnComplete(std::move(callback));
}

void TweenBehaviour::OnStart()
{
    if (IsAlwaysPlay)
        RunTween();
}

void TweenBehaviour::OnEnable()
{
    if (IsAlwaysPlay)
        RunTween();
}
