#pragma once

#include "engine/core/Random.h"
#include "engine/particles/ParticleEffect.h"

namespace engine
{

/// Where an emitter's object is.
struct EmitterFrame
{
    Vec3 Position;
    Quat Rotation;
    float Scale = 1;
};

/// One particle's lot in life. The same random numbers give the same particle, so it need not be kept.
class Particle
{
public:
    Particle(const ParticleEmitter& emitter, RandomStream& random);

    bool IsAliveAt(float age) const { return age < lifetime_; }
    /// How it looks at this age to the list's camera.
    QuadDraw Show(float age, const EmitterFrame& frame, const DrawList& list) const;

private:
    void Launch(RandomStream& random);

    const ParticleEmitter& emitter_;
    float lifetime_;
    float size_;
    float rotation_;
    float spin_;
    Color tint_;
    /// In the emitter's frame.
    Vec3 start_;
    Vec3 velocity_;
};

} // namespace engine
