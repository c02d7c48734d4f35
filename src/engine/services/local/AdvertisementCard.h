#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine
{

/// The full-screen card that stands in for an interstitial or a rewarded advertisement. Its object is inactive while
/// there is none. Every widget is optional.
class AdvertisementCard final : public Component
{
public:
    static constexpr float LengthSeconds = 5;

    /// Shows the whole seconds that are left, and is hidden at the end.
    Handle<Text> Countdown;
    Handle<Slider> Progress;
    /// Shown before and after a reward is earned.
    Handle<SceneObject> Watching, Earned;

    void Open(bool hasReward);
    void Play(float realSeconds);
    void Close() { Object().SetActive(false); }

    bool IsOpen() const { return Object().IsActiveInHierarchy(); }
    bool IsPlayedOut() const { return secondsLeft_ <= 0; }

    BOOST_DESCRIBE_CLASS(AdvertisementCard, (), (Countdown, Progress, Watching, Earned, Close), (), ())

private:
    void Refresh();

    float secondsLeft_ = 0;
    bool hasReward_ = false;
};

} // namespace engine
