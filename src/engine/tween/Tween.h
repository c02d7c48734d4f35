#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

#include <functional>

namespace engine
{

/// How a loop follows the one before it.
enum class LoopType
{
    Restart,
    BackAndForth,
    /// Goes on from where the last loop ended, by the same change.
    Incremental,
};
BOOST_DESCRIBE_ENUM(LoopType, Restart, BackAndForth, Incremental)

/// One change over game time. Set it up in the statement that starts it and don't keep it: Tweens reuses it once it
/// has ended, and finds it again by target or identifier.
class Tween
{
public:
    static constexpr int Endless = -1;

    Tween& SetEase(Ease ease);
    Tween& SetEase(const EaseCurve& curve);
    /// `count` passes in all, so there and back is 2. A negative count never ends.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Waits before the first loop. The start value is read when the wait is over.
    Tween& SetDelay(float seconds);
    Tween& SetId(TweenId id);
    /// Called after the last loop, when the tween no longer counts as running; never for one that was killed.
    Tween& OnComplete(std::function<void()> callback);

private:
    friend class Tweens;

    /// The two ends of the change. What they mean is between `Begin` and `Apply`.
    struct Path
    {
        Vec4 From, To;
        Quat StartRotation;

        /// Exactly `To` at 1.
        Vec4 At(float progress) const { return From * (1 - progress) + To * progress; }
    };

    using Begin = std::function<void(Path&)>;
    using Apply = std::function<void(const Path&, float progress)>;

    bool IsRunning() const { return static_cast<bool>(target_); }
    void Advance(float seconds);
    float ProgressAt(int loop, float timeInLoop) const;

    /// Null once the tween has ended.
    Handle<const Referent> target_;
    TweenId id_;
    Path path_;
    Begin begin_;
    Apply apply_;
    std::function<void()> onComplete_;
    Ease ease_ = Ease::Unset;
    EaseCurve curve_;
    LoopType loopType_ = LoopType::Restart;
    int loops_ = 1;
    float duration_ = 0;
    float delay_ = 0;
    /// A float would stop counting frames in a tween that has looped for a day.
    double age_ = 0;
};

} // namespace engine
