#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <string_view>

/// What the components that run one tween of their own object have in common.
class TweenBehaviour : public engine::Behaviour
{
public:
    /// Runs the tween at the start and at every enabling.
    bool IsAlwaysPlay = false;
    float Delay = 0;
    /// Of one loop, in seconds.
    float Duration = 1;
    /// Passes in all; -1 never ends.
    int Loop;
    engine::LoopType LoopType = engine::LoopType::Incremental;
    engine::Ease EaseType = engine::Ease::Linear;

    bool IsTweening() const;
    /// Puts the object where the tween starts.
    void Init(bool beKillTween = true);
    /// The tween's callback is not called.
    void KillTween();
    /// Starts over from the beginning; `callback` runs after the last loop.
    void RunTween(std::function<void()> callback = {});

protected:
    TweenBehaviour(std::string_view className, int loop);

    virtual void SetStartValue() = 0;
    /// Starts the tween, with its ease.
    virtual engine::Tween& StartTween() = 0;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { KillTween(); }

    const engine::TweenId TweenKey;
};
BOOST_DESCRIBE_STRUCT(TweenBehaviour, (), (IsAlwaysPlay, Delay, Duration, Loop, LoopType, EaseType))
