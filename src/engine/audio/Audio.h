#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ambient.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine
{

/// One playing of a clip.
struct Voice
{
    /// Never 0, and never used again.
    std::uint64_t Id = 0;
    /// Takes its voices with it when it stops running.
    const AudioSource* Source = nullptr;
    const AudioClip* Clip = nullptr;
    float VolumeScale = 1;
    bool IsLooping = false;
    bool IsOneShot = false;
    float SecondsPlayed = 0;
};

/// Everything that sounds right now. It keeps time by itself, so the game behaves the same without a device; the
/// backend only makes the voices heard.
class Audio : public Ambient<Audio>
{
public:
    /// The master mute: voices go on, unheard.
    bool IsMuted = false;
    /// Voices stand still, unheard, until this is cleared.
    bool IsSuspended = false;

    /// Sound runs on real time, whatever the time scale.
    void Advance(float realSeconds);

    std::span<const Voice> Voices() const { return voices_; }
    /// From 0 to 1, with the mute applied.
    float VolumeOf(const Voice& voice) const;

private:
    friend class AudioSource;

    /// Does nothing without a clip, or for a source that is not running.
    void Start(Voice voice);

    std::vector<Voice> voices_;
    std::uint64_t startedCount_ = 0;
};

} // namespace engine
