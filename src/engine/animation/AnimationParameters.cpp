/*
 * Reads and writes animation parameters by a hash, which the index turns into a position in the
 * buffer's integer values. The index and the buffer passed in must therefore belong together.
 */
#include "engine/animation/AnimationParameters.h"

#include <bit>

namespace engine::ecs
{

int AnimationParameterHandle::GetInt(const AnimationParameterIndex& index, const AnimationParameterBuffer& buffer) const
{
    const std::optional<std::size_t> position = index.Find(hash_);
    // An unknown parameter reads as 0, also through GetFloat, while SetInt ignores it.
    return position ? buffer.Values[*position] : 0;
}

float AnimationParameterHandle::GetFloat(const AnimationParameterIndex& index,
                                         const AnimationParameterBuffer& buffer) const
{
    return std::bit_cast<float>(GetInt(index, buffer));
}

void AnimationParameterHandle::SetInt(const AnimationParameterIndex& index, AnimationParameterBuffer& buffer,
                                      int value) const
{
    if (const std::optional<std::size_t> position = index.Find(hash_))
        buffer.Values[*position] = value;
}

void AnimationParameterHandle::SetFloat(const AnimationParameterIndex& index, AnimationParameterBuffer& buffer,
                                        float value) const
{
    // The bits are stored, not a rounded number: 1.0f reads as 1065353216 through GetInt.
    SetInt(index, buffer, std::bit_cast<int>(value));
}

} // namespace engine::ecs
