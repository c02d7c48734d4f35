#pragma once

#include "engine/render/Skeleton.h"

namespace engine
{

/// Plays one clip at a time, fading out of the moment at which the last one was left.
class Playback
{
public:
    /// The first clip ever played starts without a fade.
    void Start(const AnimationClip& clip, bool isLooping, float normalizedTime, float fadeSeconds);
    /// The fade takes its time whatever the `speed` of the clip.
    void Advance(float seconds, float speed);

    const Pose& CurrentPose() const { return pose_; }
    /// From 0 to 1 of the clip.
    float NormalizedTime() const;

private:
    void Seek(float seconds);

    Pose pose_;
    bool isLooping_ = false;
    float fadeSeconds_ = 0;
};

} // namespace engine
