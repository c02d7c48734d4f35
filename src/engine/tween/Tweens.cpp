/*
 * Keeps a pool of tweens whose used part comes first, and moves that part on once a frame. Start
 * takes the next spare slot, killing or completing a tween only clears its target, and Step
 * gathers the ended ones after all callbacks have run. Slots therefore keep their index while a
 * step is under way, which is what lets callbacks start and kill tweens.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <span>

namespace engine
{
namespace
{

/// More than a busy frame runs, so that none is made in the middle of a fight.
constexpr std::size_t InitialCapacity = 128;

std::string PathOf(const Referent* target)
{
    // A component has no path of its own here, so its object's is used. A null target passes both
    // casts as null and gets the general phrase.
    if (const auto* component = dynamic_cast<const Component*>(target))
        target = &component->Object();
    const auto* object = dynamic_cast<const SceneObject*>(target);
    return object ? object->Path() : "a tween's target";
}

} // namespace

Tweens::Tweens() : tweens_(InitialCapacity)
{
    // Each tween is allocated on its own, so a reference from Start stays valid when the vector
    // grows.
    std::ranges::generate(tweens_, [] { return std::make_unique<Tween>(); });
}

void Tweens::Kill(const Referent& target)
{
    // Spare slots hold no target and needn't be searched.
    for (const auto& tween : std::span(tweens_).first(usedCount_))
        if (tween->target_.Get() == &target)
            tween->target_ = nullptr;
}

void Tweens::KillById(TweenId id)
{
    for (const auto& tween : std::span(tweens_).first(usedCount_))
        if (tween->id_.Matches(id))
            tween->target_ = nullptr;
}

bool Tweens::IsRunning(TweenId id) const
{
    return std::ranges::any_of(std::span(tweens_).first(usedCount_),
                               [&](const auto& tween) { return tween->IsRunning() && tween->id_.Matches(id); });
}

void Tweens::Step()
{
    // What a callback starts lands beyond this count, and so waits for the next frame.
    const std::size_t count = usedCount_;
    for (std::size_t i = 0; i < count; ++i)
        if (tweens_[i]->IsRunning())
            AdvanceGuarded(*tweens_[i], Time::Get().Delta());
    RecycleEnded();
}

Tween& Tweens::Start(const Referent& target, Vec4 to, float seconds, Tween::Begin begin, Tween::Apply apply)
{
    if (usedCount_ == tweens_.size())
        tweens_.push_back(std::make_unique<Tween>());
    Tween& tween = *tweens_[usedCount_++];
    tween.target_ = &target;
    tween.path_.To = to;
    tween.duration_ = seconds;
    tween.begin_ = std::move(begin);
    tween.apply_ = std::move(apply);
    return tween;
}

void Tweens::AdvanceGuarded(Tween& tween, float seconds)
{
    // Copied first because Advance clears the tween's target before it calls the completion
    // callback, and an error from there must still be logged with a path.
    const Handle<const Referent> target = tween.target_;
    try
    {
        tween.Advance(seconds);
    }
    catch (const DataError&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Error("{}: {}", PathOf(target.Get()), error.what());
        // Ends only the tween that failed; the others go on.
        tween.target_ = nullptr;
    }
}

void Tweens::RecycleEnded()
{
    // Swapping keeps the running tweens in order of their start. With A ended and B and C running,
    // A is reset, B moves to 0 and C to 1, and A's tween becomes a spare. The reset also drops the
    // callbacks and what they captured.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < usedCount_; ++i)
    {
        if (tweens_[i]->IsRunning())
            std::swap(tweens_[kept++], tweens_[i]);
        else
            *tweens_[i] = {};
    }
    usedCount_ = kept;
}

} // namespace engine
