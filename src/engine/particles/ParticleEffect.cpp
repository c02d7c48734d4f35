/*
 * Orders the two ends of a spread, a single number filling both, and finds the longest time a
 * particle can last, its emitter's delay included.
 */
#include "engine/particles/ParticleEffect.h"

#include <algorithm>

namespace engine
{

void Read(const DataNode& node, Spread& spread)
{
    const Vec2 ends = node.IsNumber() ? Vec2(node.As<float>()) : node.As<Vec2>();
    spread = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

float ParticleEffect::Lifetime() const
{
    float longest = 0;
    for (const ParticleEmitter& emitter : Emitters)
        longest = std::max(longest, emitter.Delay + emitter.Lifetime.Max);
    return longest;
}

} // namespace engine
