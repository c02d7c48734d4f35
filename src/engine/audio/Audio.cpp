#include "engine/audio/Audio.h"

#include <algorithm>

namespace engine
{

void Audio::Advance(float realSeconds)
{
    if (IsSuspended)
        return;
    // Removing first leaves a clip shorter than a frame in the list until the backend has seen it.
    std::erase_if(voices_,
                  [](const Voice& voice) { return !voice.IsLooping && voice.SecondsPlayed >= voice.Clip->Seconds; });
    for (Voice& voice : voices_)
        voice.SecondsPlayed += realSeconds;
}

float Audio::VolumeOf(const Voice& voice) const
{
    return IsMuted ? 0 : std::clamp(voice.Source->Volume * voice.VolumeScale, 0.0f, 1.0f);
}

void Audio::Start(Voice voice)
{
    if (!voice.Clip || !voice.Source->IsRunning())
        return;
    voice.Id = ++startedCount_;
    voices_.push_back(voice);
}

} // namespace engine
