#pragma once

#include "engine/render/DrawList.h"
#include "engine/storage/DataNode.h"

#include <vector>

namespace engine
{

/// Each particle draws its own value from between the two. In data, a pair or one number.
struct Spread
{
    float Min = 0, Max = 0;
};

void Read(const DataNode& node, Spread& spread);

/// Where particles start and which way they fly, about the emitter's direction.
enum class EmitterShape
{
    /// From a disc of the radius, within the angle of the direction.
    Cone,
    /// From within the radius, outwards.
    Sphere,
    /// From a circle of the radius around the direction, at the angle from it: 0 along it, 90 straight outwards.
    Ring,
};
BOOST_DESCRIBE_ENUM(EmitterShape, Cone, Sphere, Ring)

enum class ParticleFacing
{
    Camera,
    /// Towards the camera, and drawn out along the flight.
    Velocity,
    /// Lying flat.
    Ground,
};
BOOST_DESCRIBE_ENUM(ParticleFacing, Camera, Velocity, Ground)

/// One kind of particle in an effect. Lengths are in the object's frame, and its scale scales them all.
struct ParticleEmitter
{
    /// Particles at the start, and again on every loop.
    int Burst = 0;
    /// Particles a second for as long as the effect lasts.
    float Rate = 0;
    /// Seconds by which this emitter lags behind the effect.
    float Delay = 0;
    Spread Lifetime{1, 1};

    EmitterShape Shape = EmitterShape::Cone;
    Vec3 Offset{};
    Vec3 Direction = WorldForward;
    float Angle = 0;
    float Radius = 0;
    Spread Speed{};
    /// Downwards in the world; negative rises. What falls comes to rest on the ground.
    float Gravity = 0;
    /// The share of its speed that a particle loses, per second.
    float Drag = 0;
    /// The particles move with the object, rather than staying where they were let go.
    bool IsLocal = false;

    QuadShape Look = QuadShape::Soft;
    ParticleFacing Facing = ParticleFacing::Camera;
    /// Facing the velocity: the seconds of flight that are added to its length.
    float Stretch = 0;
    /// The diameter.
    Spread Size{1, 1};
    Spread Rotation{};
    /// Degrees a second.
    Spread Spin{};
    /// Keys spread evenly over a particle's life. The sizes are factors.
    std::vector<float> SizeOverLife{};
    std::vector<Color> ColorOverLife{};
    /// Each particle is tinted with one of these.
    std::vector<Color> Palette{};
    /// 0 covers what is behind it, 1 adds its light to that.
    float Additive = 0;

    BOOST_DESCRIBE_CLASS(ParticleEmitter, (),
                         (Burst, Rate, Delay, Lifetime, Shape, Offset, Direction, Angle, Radius, Speed, Gravity, Drag,
                          IsLocal, Look, Facing, Stretch, Size, Rotation, Spin, SizeOverLife, ColorOverLife, Palette,
                          Additive),
                         (), ())
};

/// What a ParticleSystem plays.
struct ParticleEffect
{
    /// Seconds from Play to the first particle.
    float StartDelay = 0;
    /// Seconds of emitting at the emitters' rates, and the length of a loop.
    float Duration = 0;
    bool IsLooping = false;
    /// Later ones are drawn over earlier ones.
    std::vector<ParticleEmitter> Emitters{};

    /// The longest that a particle outlasts its emission.
    float Lifetime() const;

    BOOST_DESCRIBE_CLASS(ParticleEffect, (), (StartDelay, Duration, IsLooping, Emitters), (), ())
};

} // namespace engine
