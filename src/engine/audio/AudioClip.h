#pragma once

#include "engine/storage/Assets.h"

#include <string>

namespace engine
{

/// A sound in a WAV file of uncompressed samples, whole numbers or 32-bit floating point, in the plain format or the
/// extensible one. Only the backend ever reads the samples.
struct AudioClip
{
    std::string Path;
    float Seconds = 0;

    /// Checks the whole file, and has the device decode it, so that a damaged sound is refused with the others at
    /// launch, not when it first plays.
    static AudioClip Load(const std::string& path);
};

} // namespace engine
