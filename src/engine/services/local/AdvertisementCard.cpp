/*
 * Counts an open card down from LengthSeconds and brings its widgets up to date after each step,
 * passing over those that are not set.
 */
#include "engine/services/local/AdvertisementCard.h"

#include "engine/core/Culture.h"

#include <cmath>

namespace engine
{

void AdvertisementCard::Open(bool hasReward)
{
    secondsLeft_ = LengthSeconds;
    hasReward_ = hasReward;
    Object().SetActive(true);
    Refresh();
}

void AdvertisementCard::Play(float realSeconds)
{
    secondsLeft_ -= realSeconds;
    Refresh();
}

void AdvertisementCard::Refresh()
{
    if (Countdown)
    {
        Countdown->Object().SetActive(!IsPlayedOut());
        // Rounded up, so 4.2 seconds left show as 5, and 0.2 still show as 1.
        Countdown->SetValue(Culture::Get().Format(std::ceil(secondsLeft_)));
    }
    if (Progress)
        Progress->SetValue(1 - secondsLeft_ / LengthSeconds);
    if (Watching)
        Watching->SetActive(hasReward_ && !IsPlayedOut());
    if (Earned)
        Earned->SetActive(hasReward_ && IsPlayedOut());
}

} // namespace engine
