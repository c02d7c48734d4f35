#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine
{

/// Plays one clip at a time, and any number of one-shots over it. It falls silent when it is disabled.
class AudioSource final : public Component
{
public:
    /// What the next Play starts.
    Asset<AudioClip> Clip;
    /// From 0 to 1; a change reaches what is already playing.
    float Volume = 1;
    bool Loop = false;

    /// Starts the clip from its beginning.
    void Play();
    /// Plays a clip once at `volumeScale` times the volume, without stopping anything.
    void PlayOneShot(const Asset<AudioClip>& clip, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const;

    BOOST_DESCRIBE_CLASS(AudioSource, (), (Clip, Volume, Loop), (), ())

private:
    void OnDisable() override { Stop(); }
};

} // namespace engine
