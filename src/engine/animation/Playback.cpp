/*
 * Keeps a current clip moment and a fading one with its weight. Start() moves the current moment
 * into the fading slot, and Advance() moves only the current one while the weight falls to 0.
 */
#include "engine/animation/Playback.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void Playback::Start(const AnimationClip& clip, bool isLooping, float normalizedTime, float fadeSeconds)
{
    // Only one moment can fade: when a fade is cut short, keep whichever shows more.
    constexpr float Half = 0.5f;
    if (pose_.FadingWeight < Half)
        pose_.Fading = pose_.Current;
    // A fade of 0 seconds gets weight 0, which also keeps Advance() from dividing by it.
    pose_.FadingWeight = pose_.Current.Clip && fadeSeconds > 0 ? 1 : 0;
    pose_.Current.Clip = &clip;
    isLooping_ = isLooping;
    fadeSeconds_ = fadeSeconds;
    Seek(normalizedTime * clip.Length);
}

void Playback::Advance(float seconds, float speed)
{
    if (!pose_.Current.Clip)
        return;
    Seek(pose_.Current.Seconds + seconds * speed);
    if (pose_.FadingWeight > 0)
        pose_.FadingWeight = std::max(pose_.FadingWeight - seconds / fadeSeconds_, 0.0f);
}

float Playback::NormalizedTime() const
{
    const AnimationClip* clip = pose_.Current.Clip;
    return clip && clip->Length > 0 ? pose_.Current.Seconds / clip->Length : 0;
}

void Playback::Seek(float seconds)
{
    const float length = pose_.Current.Clip->Length;
    // In a clip of 2 seconds, 5 wraps to 1 and -0.5 to 1.5. Without looping, the clamp holds
    // either end.
    if (isLooping_ && length > 0 && (seconds < 0 || seconds >= length))
        seconds -= length * std::floor(seconds / length);
    pose_.Current.Seconds = std::clamp(seconds, 0.0f, length);
}

} // namespace engine
