#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine
{

struct AudioClip;
struct Voice;

/// Makes Audio's voices heard. Without a sound device it does nothing.
class Mixer
{
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Once a frame. Throws a DataError for a clip that can't be decoded.
    void Update();
    /// Decodes the sound at this asset path as the mixer will when it first plays, and brings it to the mixer's
    /// format, with or without a device: what passes here plays. Throws a DataError that names the file.
    static void Decode(const std::string& path);
    /// Holds every sound where it is, for as long as no frames run.
    void SetPaused(bool isPaused);

private:
    static constexpr int ChannelCount = 16;

    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    void FadeOutEndedVoices();
    void Start(const Voice& voice);
    Mix_Chunk& ChunkOf(const AudioClip& clip);

    bool hasDevice_ = false;
    bool isSuspended_ = false;
    /// The voice on each channel, or 0.
    std::array<std::uint64_t, ChannelCount> voiceIds_{};
    /// Voices up to this one have had their chance of a channel.
    std::uint64_t newestVoiceId_ = 0;
    std::map<const AudioClip*, Chunk> chunks_;
};

} // namespace engine
