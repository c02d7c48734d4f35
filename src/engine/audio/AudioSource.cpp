/*
 * Edits the voice list that Audio holds: playing adds a voice tagged with this source and stopping
 * erases by that tag, so the source keeps no playback state itself.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

#include <algorithm>

namespace engine
{

void AudioSource::Play()
{
    // One-shots are spared, so restarting the clip doesn't cut them off.
    std::erase_if(Audio::Get().voices_, [&](const Voice& voice) { return voice.Source == this && !voice.IsOneShot; });
    Audio::Get().Start({.Source = this, .Clip = Clip.get(), .IsLooping = Loop});
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volumeScale)
{
    Audio::Get().Start({.Source = this, .Clip = clip.get(), .VolumeScale = volumeScale, .IsOneShot = true});
}

void AudioSource::Stop()
{
    std::erase_if(Audio::Get().voices_, [&](const Voice& voice) { return voice.Source == this; });
}

bool AudioSource::IsPlaying() const
{
    return std::ranges::any_of(Audio::Get().Voices(), [&](const Voice& voice) { return voice.Source == this; });
}

} // namespace engine
