/*
 * Keeps a list of emissions for each system and rebuilds their particles from seeds when drawing.
 * Step ages the emissions, removes the outlived ones and moves the clock; EmitBetween compares
 * what was due before and after, and Emit notes the difference as one batch. The private Submit
 * replays a batch's random stream to get the same particles in each frame. Emissions point at the
 * effect's emitters, which must therefore stay in place while any emission is left.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/Roster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{
namespace
{

/// How many plays of an effect can be in the air at once before the oldest particles give way.
constexpr float MostOverlappingPlays = 8;
constexpr float MostEmissionsPerEmitter = 256;

/// Numbers the emissions of a scene, so that no two look alike.
struct EmissionCounter
{
    std::uint64_t Count = 0;
};

/// How long an emitter goes on.
double EndOfEmission(const ParticleEffect& effect)
{
    return effect.IsLooping ? std::numeric_limits<double>::infinity() : effect.Duration;
}

/// How many times an emitter has burst, this long after its start.
double BurstsBy(const ParticleEffect& effect, double seconds)
{
    if (seconds < 0)
        return 0;
    // Looping every 2 seconds, an emitter has burst 3 times after 4.5 seconds: at 0, 2 and 4.
    return effect.IsLooping && effect.Duration > 0 ? 1 + std::floor(seconds / effect.Duration) : 1;
}

/// How many particles an emitter has let go at its rate, this long after its start. The first goes at once.
double StreamedBy(const ParticleEffect& effect, const ParticleEmitter& emitter, double seconds)
{
    if (seconds < 0 || emitter.Rate <= 0)
        return 0;
    // At a rate of 10, 0.25 seconds give 1 + 2 = 3 particles. Callers subtract two such totals, so
    // no fraction of a particle is lost between frames.
    return 1 + std::floor(std::min(seconds, EndOfEmission(effect)) * emitter.Rate);
}

std::size_t MostEmissions(const ParticleEffect& effect)
{
    float most = 0;
    for (const ParticleEmitter& emitter : effect.Emitters)
    {
        const float loopRate = effect.IsLooping && effect.Duration > 0 ? 1 / effect.Duration : 0;
        // Roughly the emissions alive at once if each particle comes in its own: a rate of 20 and
        // a lifetime of 2 seconds give 40, and 8 more are added for overlapping plays.
        const float steady = (emitter.Rate + loopRate) * emitter.Lifetime.Max;
        most += std::clamp(steady, 0.0f, MostEmissionsPerEmitter) + MostOverlappingPlays;
    }
    return static_cast<std::size_t>(most);
}

void ForEachSystem(ParticleSystem& system, bool withChildren, const FunctionRef<void(ParticleSystem&)>& visit)
{
    if (!withChildren)
        return visit(system);
    system.Object().Walk(Include::ActiveOnly, [&](SceneObject& object) {
        if (auto* found = object.GetComponent<ParticleSystem>())
            visit(*found);
    });
}

} // namespace

void ParticleSystem::StepAll(float seconds)
{
    for (ParticleSystem* system : Roster<ParticleSystem>::All())
        system->Step(seconds);
}

void ParticleSystem::Play(bool withChildren)
{
    ForEachSystem(*this, withChildren, [](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop(bool withChildren)
{
    ForEachSystem(*this, withChildren, [](ParticleSystem& system) { system.isPlaying_ = false; });
}

void ParticleSystem::Submit(DrawList& list) const
{
    if (emissions_.empty())
        return;
    // Emissions of different emitters are mixed in the vector, so going emitter by emitter is what
    // hands the particles over in the emitters' order.
    for (const ParticleEmitter& emitter : Effect->Emitters)
        for (const Emission& emission : emissions_)
            if (emission.Emitter == &emitter)
                Submit(emission, list);
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    Roster<ParticleSystem>::Join(*this);
    if (PlayOnEnable)
        Start();
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    Roster<ParticleSystem>::Leave(*this);
    isPlaying_ = false;
    emissions_.clear();
}

void ParticleSystem::Start()
{
    if (!IsRunning() || !Effect)
        return;
    // Sets the limit that Emit keeps to. Emissions of an earlier play stay, so their particles fly
    // on through a restart.
    emissions_.reserve(MostEmissions(*Effect));
    isPlaying_ = true;
    clock_ = 0;
    // Starting before all time makes what is due at exactly 0 count as new.
    EmitBetween(-std::numeric_limits<double>::infinity(), 0);
}

void ParticleSystem::Step(float seconds)
{
    // What was let go in this frame is shown as it was born: a flash shorter than a slow frame must still be seen.
    const std::uint64_t frame = Time::Get().Frame();
    for (Emission& emission : emissions_)
        emission.Age += emission.BirthFrame == frame ? 0 : seconds;
    // Age is that of the batch's youngest particle, so past the longest lifetime all of them are
    // gone. This comes before the check below because particles live on after Stop.
    std::erase_if(emissions_, [](const Emission& emission) { return emission.Age >= emission.Emitter->Lifetime.Max; });
    if (!isPlaying_)
        return;

    const double before = std::exchange(clock_, clock_ + seconds);
    EmitBetween(before, clock_);
    // An empty list alone doesn't end the play, as a delayed emitter may still be waiting. For a
    // looping effect the end is infinite, so only Stop or disabling ends it.
    isPlaying_ = !emissions_.empty() || clock_ < Effect->StartDelay + EndOfEmission(*Effect) + Effect->Lifetime();
}

void ParticleSystem::EmitBetween(double from, double to)
{
    for (const ParticleEmitter& emitter : Effect->Emitters)
    {
        const double start = Effect->StartDelay + emitter.Delay;
        // A step that spans several loops still bursts once.
        if (BurstsBy(*Effect, to - start) > BurstsBy(*Effect, from - start))
            Emit(emitter, emitter.Burst, 0);
        const double due = StreamedBy(*Effect, emitter, to - start) - StreamedBy(*Effect, emitter, from - start);
        if (due > 0)
            Emit(emitter, static_cast<int>(due), static_cast<float>(due / emitter.Rate));
    }
}

void ParticleSystem::Emit(const ParticleEmitter& emitter, int count, float span)
{
    if (count <= 0)
        return;
    // Giving up the oldest keeps the vector from growing. Start has reserved at least 8 places per
    // emitter, so a full vector has a first element.
    if (emissions_.size() == emissions_.capacity())
        emissions_.erase(emissions_.begin());
    const std::uint64_t seed = ++Scene::Get().Local<EmissionCounter>().Count;
    emissions_.push_back({&emitter, count, seed, Time::Get().Frame(), 0, span, Frame()});
}

EmitterFrame ParticleSystem::Frame() const
{
    return {Object().Position(), Object().Rotation(), Object().WorldScale().x};
}

void ParticleSystem::Submit(const Emission& emission, DrawList& list) const
{
    const EmitterFrame frame = emission.Emitter->IsLocal ? Frame() : emission.Frame;
    const DrawOrder order = list.OrderOf(*this, Object().Position());
    // Emit turns away counts below 1, so this never divides by zero.
    const float interval = emission.Span / static_cast<float>(emission.Count);
    RandomStream random(emission.Seed);
    for (int younger = emission.Count - 1; younger >= 0; --younger)
    {
        // Built even if it turns out to be dead, since its draws must be taken from the stream for
        // the following particles to stay the same. Three particles over 0.3 seconds, at emission
        // age 0.05, are 0.25, 0.15 and 0.05 old.
        const Particle particle(*emission.Emitter, random);
        const float age = emission.Age + interval * static_cast<float>(younger);
        if (!particle.IsAliveAt(age))
            continue;
        QuadDraw quad = particle.Show(age, frame, list);
        quad.Tint = Color::FromVector(quad.Tint.ToVector() * BaseColor().ToVector());
        quad.Order = order;
        list.AddParticle(quad);
    }
}

} // namespace engine
