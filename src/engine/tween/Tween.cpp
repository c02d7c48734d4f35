/*
 * Turns a tween's age into a progress number and hands it to the stored callback, once a frame.
 * The setters only record options and return the tween for chaining; the work happens in Advance,
 * which waits out the delay, reads the start value once, and then writes either a running or the
 * final value.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine
{

Tween& Tween::SetEase(Ease ease)
{
    ease_ = ease;
    // ProgressAt runs the ease and the curve one after the other, so each overload resets what the
    // other set.
    curve_.Keys.clear();
    return *this;
}

Tween& Tween::SetEase(const EaseCurve& curve)
{
    ease_ = Ease::Linear;
    curve_ = curve;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    loops_ = count < 0 ? Endless : std::max(count, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    delay_ = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetId(TweenId id)
{
    id_ = id;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::Advance(float seconds)
{
    age_ += seconds;
    if (age_ < delay_)
        return;
    // Emptied as it is taken, so the start is read once, after the delay.
    if (const Begin begin = std::exchange(begin_, {}))
        begin(path_);

    // Without a duration a finite tween counts as done at once, which also avoids a division by
    // zero.
    const double loopsDone = duration_ > 0 ? (age_ - delay_) / duration_ : std::max(loops_, 1);
    if (loops_ == Endless || loopsDone < loops_)
    {
        const double loop = std::floor(loopsDone);
        apply_(path_, ProgressAt(static_cast<int>(loop), static_cast<float>(loopsDone - loop)));
        return;
    }

    // Writes the exact end, however far the frame overshot it. Two loops there and back end at 1 -
    // 1 = 0, the start.
    apply_(path_, ProgressAt(loops_ - 1, 1));
    // The last write may itself have killed the tween.
    if (std::exchange(target_, nullptr) && onComplete_)
        onComplete_();
}

float Tween::ProgressAt(int loop, float timeInLoop) const
{
    const bool isReturning = loopType_ == LoopType::BackAndForth && loop % 2 == 1;
    const float progress = curve_.Evaluate(Evaluate(ease_, isReturning ? 1 - timeInLoop : timeInLoop));
    // With a linear ease, the third loop (2) at half time gives 2.5 times the change.
    return loopType_ == LoopType::Incremental ? static_cast<float>(loop) + progress : progress;
}

} // namespace engine
