#pragma once

#include "engine/particles/Particle.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Assets.h"

#include <cstdint>
#include <vector>

namespace engine
{

/// Plays an effect at its object, in game time. It only notes when and where particles were let go; their flight is
/// worked out when they are drawn, so an effect that nobody sees costs next to nothing.
class ParticleSystem : public Renderer
{
public:
    Asset<ParticleEffect> Effect;
    bool PlayOnEnable = false;

    ParticleSystem() { GetMaterial().RenderQueue = Material::TransparentQueue; }

    /// Moves every running system on.
    static void StepAll(float seconds);

    /// Starts from the beginning and lets the bursts go at once. Does nothing on an inactive object.
    void Play(bool withChildren = true);
    /// Ends the emission; the particles in the air live out their time. Deactivating the object removes them.
    void Stop(bool withChildren = true);
    /// From Play until Stop, or until an effect that doesn't loop has lost its last particle.
    bool IsPlaying() const { return isPlaying_; }

    float StartDelay() const { return Effect ? Effect->StartDelay : 0; }
    float StartLifetime() const { return Effect ? Effect->Lifetime() : 0; }

    int MaterialCount() const override { return Effect ? 1 : 0; }
    void Submit(DrawList& list) const override;

private:
    /// Particles that one emitter let go together.
    struct Emission
    {
        const ParticleEmitter* Emitter;
        int Count;
        std::uint64_t Seed;
        std::uint64_t BirthFrame;
        float Age;
        /// The particles' births are spread over this many seconds before the emission.
        float Span;
        EmitterFrame Frame;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Start();
    void Step(float seconds);
    /// Lets go what is due after `from` and up to `to`, in seconds since Play.
    void EmitBetween(double from, double to);
    void Emit(const ParticleEmitter& emitter, int count, float span);
    EmitterFrame Frame() const;
    void Submit(const Emission& emission, DrawList& list) const;

    std::vector<Emission> emissions_;
    bool isPlaying_ = false;
    /// Seconds since Play.
    double clock_ = 0;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Renderer), (Effect, PlayOnEnable), (), ())
};

} // namespace engine
