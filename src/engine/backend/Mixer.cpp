#include "engine/backend/Mixer.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine
{
namespace
{

constexpr int SampleRate = 44100;
constexpr SDL_AudioFormat SampleFormat = AUDIO_S16SYS;
constexpr int BufferSamples = 1024;
/// As the game's sounds are: they load without conversion, and the music takes half the memory.
constexpr int Mono = 1;
constexpr int EveryChannel = -1;
constexpr int Endlessly = -1;
/// A sound that is cut off in mid-wave clicks.
constexpr int FadeMilliseconds = 50;

DataError ErrorAbout(const std::string& path)
{
    return DataError(path + ": " + SDL_GetError());
}

/// The game loads on a thread of its own, and SDL would never free the message that it keeps for a thread that it did
/// not start.
[[noreturn]] void RefuseOnAnyThread(const std::string& path)
{
    const DataError error = ErrorAbout(path);
    SDL_TLSCleanup();
    throw error;
}

void SetVolume(int channel, const Voice& voice)
{
    Mix_Volume(channel, RoundToInt(Audio::Get().VolumeOf(voice) * MIX_MAX_VOLUME));
}

} // namespace

Mixer::Mixer() : hasDevice_(Mix_OpenAudioDevice(SampleRate, SampleFormat, Mono, BufferSamples, nullptr, 0) == 0)
{
    if (hasDevice_)
        Mix_AllocateChannels(ChannelCount);
    else
        Log::Info("Playing without sound: {}", Mix_GetError());
}

Mixer::~Mixer()
{
    chunks_.clear();
    if (hasDevice_)
        Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Decode(const std::string& path)
{
    // The library's own steps for a WAV file, short of converting the samples: reading them and planning their
    // conversion are where it refuses a file.
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 sampleBytes = 0;
    if (!SDL_LoadWAV(Assets::Get().Locate(path).c_str(), &format, &samples, &sampleBytes))
        RefuseOnAnyThread(path);
    SDL_FreeWAV(samples);
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, SampleFormat, Mono, SampleRate) < 0)
        RefuseOnAnyThread(path);
}

void Mixer::Update()
{
    const Audio& audio = Audio::Get();
    if (std::exchange(isSuspended_, audio.IsSuspended) != audio.IsSuspended)
        SetPaused(isSuspended_);
    if (!hasDevice_ || isSuspended_)
        return;

    FadeOutEndedVoices();
    for (const Voice& voice : audio.Voices())
    {
        if (voice.Id > newestVoiceId_)
            Start(voice);
        else if (const auto* channel = std::ranges::find(voiceIds_, voice.Id); channel != voiceIds_.end())
            SetVolume(static_cast<int>(channel - voiceIds_.begin()), voice);
    }
}

void Mixer::SetPaused(bool isPaused)
{
    if (hasDevice_)
        (isPaused || isSuspended_ ? Mix_Pause : Mix_Resume)(EveryChannel);
}

void Mixer::FadeOutEndedVoices()
{
    const std::span<const Voice> voices = Audio::Get().Voices();
    for (int channel = 0; channel < ChannelCount; ++channel)
    {
        std::uint64_t& id = voiceIds_[channel];
        if (id == 0 || std::ranges::find(voices, id, &Voice::Id) != voices.end())
            continue;
        id = 0;
        // The library does not fade a channel that is silent already, and a loop would hold it for ever.
        if (Mix_FadeOutChannel(channel, FadeMilliseconds) == 0)
            Mix_HaltChannel(channel);
    }
}

void Mixer::Start(const Voice& voice)
{
    newestVoiceId_ = voice.Id;
    for (int channel = 0; channel < ChannelCount; ++channel)
    {
        if (Mix_Playing(channel))
            continue;
        voiceIds_[channel] = voice.Id;
        SetVolume(channel, voice);
        Mix_PlayChannel(channel, &ChunkOf(*voice.Clip), voice.IsLooping ? Endlessly : 0);
        return;
    }
}

Mix_Chunk& Mixer::ChunkOf(const AudioClip& clip)
{
    if (const auto known = chunks_.find(&clip); known != chunks_.end())
        return *known->second;
    Chunk chunk(Mix_LoadWAV(Assets::Get().Locate(clip.Path).c_str()), Mix_FreeChunk);
    if (!chunk)
        throw ErrorAbout(clip.Path);
    return *chunks_.emplace(&clip, std::move(chunk)).first->second;
}

} // namespace engine
