/*
 * Works out a particle's flight in closed form, with no stepping. The constructor takes the random
 * values from the stream and Launch turns more of them into a start and a velocity in the
 * emitter's frame; Show then derives place, size, tint and orientation for a given age from those
 * constants. Show changes nothing, so a particle rebuilt from the same seed can be asked for
 * another age. The number and order of the draws shape every later particle on the same stream.
 */
#include "engine/particles/Particle.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

/// What lies on the ground stays this far above it, clear of the shadows.
constexpr float GroundClearance = 0.11f;

float Draw(Spread spread, RandomStream& random)
{
    return random.Range(spread.Min, spread.Max);
}

float Blend(float from, float to, float share)
{
    return glm::mix(from, to, share);
}

Color Blend(Color from, Color to, float share)
{
    return Color::FromVector(glm::mix(from.ToVector(), to.ToVector(), share));
}

// Needs a share from 0 to 1. With three keys, a share of 0.75 gives place 1.5, half way between
// the last two.
template <class T>
T AtShareOfLife(const std::vector<T>& keys, float share, T absent)
{
    // Without this, the size less one would wrap round to a huge number.
    if (keys.empty())
        return absent;
    const float place = share * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Blend(keys[before], keys[std::min(before + 1, keys.size() - 1)], glm::fract(place));
}

Color Pick(const std::vector<Color>& palette, RandomStream& random)
{
    if (palette.empty())
        return {};
    const auto index = static_cast<std::size_t>(random.Fraction() * static_cast<float>(palette.size()));
    // The product may round up to the size itself, so the index is held to the last colour.
    return palette[std::min(index, palette.size() - 1)];
}

/// The unit vector at this angle from `axis`, towards `outward`.
Vec3 Tilted(Vec3 axis, Vec3 outward, float radians)
{
    return axis * std::cos(radians) + outward * std::sin(radians);
}

/// An upright shape would be cut by the ground. Nearer to the camera and smaller, it looks the same and is not.
void PullTowardsCamera(QuadDraw& quad, float radius, Vec3 camera)
{
    const Vec3 fromCamera = quad.Center - camera;
    const float distance = glm::length(fromCamera);
    // Keeps the shrink above one half and the division away from zero. At distance 10 with radius
    // 1 the quad moves to distance 9 and keeps 0.9 of its size.
    if (distance > 2 * radius)
    {
        const float shrink = 1 - radius / distance;
        quad.Center = camera + fromCamera * shrink;
        quad.Right *= shrink;
        quad.Up *= shrink;
    }
}

} // namespace

// The fields are drawn in the order in which the class declares them, so moving a field there
// changes the particles. The emitter is held by reference and must outlive the particle.
Particle::Particle(const ParticleEmitter& emitter, RandomStream& random)
    : emitter_(emitter), lifetime_(Draw(emitter.Lifetime, random)), size_(Draw(emitter.Size, random)),
      rotation_(Draw(emitter.Rotation, random)), spin_(Draw(emitter.Spin, random)), tint_(Pick(emitter.Palette, random))
{
    Launch(random);
}

void Particle::Launch(RandomStream& random)
{
    const Vec3 axis = NormalizedOrZero(emitter_.Direction);
    // The cross product with a parallel vector is zero, so the helper is the world axis that the
    // direction leans on less.
    const Vec3 side = NormalizedOrZero(glm::cross(axis, std::abs(axis.y) < std::abs(axis.x) ? WorldUp : WorldRight));
    const Vec3 outward = Tilted(side, glm::cross(axis, side), random.Range(0, 2 * Pi));
    const float angle = emitter_.Angle * RadiansPerDegree;
    const float chance = random.Fraction();

    Vec3 heading;
    switch (emitter_.Shape)
    {
    case EmitterShape::Cone:
        // The root makes up for wider rings having more room; without it particles would crowd
        // around the axis.
        heading = Tilted(axis, outward, angle * std::sqrt(chance));
        start_ = outward * std::sqrt(random.Fraction());
        break;
    case EmitterShape::Sphere:
        // Makes the cosine even from -1 to 1, which covers the sphere evenly instead of crowding
        // its poles.
        heading = Tilted(axis, outward, std::acos(2 * chance - 1));
        start_ = heading * std::sqrt(random.Fraction());
        break;
    case EmitterShape::Ring:
        heading = Tilted(axis, outward, angle);
        start_ = outward;
        break;
    }
    start_ = emitter_.Offset + start_ * emitter_.Radius;
    velocity_ = heading * Draw(emitter_.Speed, random);
}

QuadDraw Particle::Show(float age, const EmitterFrame& frame, const DrawList& list) const
{
    const float speedLeft = std::exp(-emitter_.Drag * age);
    // Seconds at full speed that would cover the same way. Drag 2 at age 1 leaves 0.14 of the
    // speed and gives 0.43.
    const float travel = emitter_.Drag > 0 ? (1 - speedLeft) / emitter_.Drag : age;
    const Vec3 gravity = WorldUp * -emitter_.Gravity;
    const float share = age / lifetime_;
    const float radius = size_ * AtShareOfLife(emitter_.SizeOverLife, share, 1.0f) * frame.Scale / 2;

    QuadDraw quad;
    quad.Center =
        frame.Position + (frame.Rotation * (start_ + velocity_ * travel) + gravity * age * age / 2.0f) * frame.Scale;
    Vec3 velocity = (frame.Rotation * velocity_ * speedLeft + gravity * age) * frame.Scale;
    const float lowest = emitter_.Facing == ParticleFacing::Ground ? GroundClearance : radius / 2;
    if (quad.Center.y < lowest)
    {
        quad.Center.y = lowest;
        // A particle drawn along its flight then lies along the ground instead of pointing into
        // it.
        velocity.y = 0;
    }
    quad.Tint = Color::FromVector(tint_.ToVector() * AtShareOfLife(emitter_.ColorOverLife, share, Color()).ToVector());
    quad.Shape = emitter_.Look;
    quad.Additive = emitter_.Additive;

    const bool isFlat = emitter_.Facing == ParticleFacing::Ground;
    const Vec3 right = isFlat ? WorldRight : list.CameraRotation * WorldRight;
    const Vec3 up = isFlat ? WorldForward : list.CameraRotation * WorldUp;
    const Vec2 flight(glm::dot(velocity, right), glm::dot(velocity, up));
    const bool followsFlight = emitter_.Facing == ParticleFacing::Velocity;
    const float turn = followsFlight ? std::atan2(flight.y, flight.x) : (rotation_ + spin_ * age) * RadiansPerDegree;
    // Halved because Right reaches from the centre to one edge only.
    const float stretch = followsFlight ? glm::length(flight) * emitter_.Stretch / 2 : 0;
    quad.Right = Tilted(right, up, turn) * (radius + stretch);
    quad.Up = Tilted(up, -right, turn) * radius;
    if (!isFlat)
        PullTowardsCamera(quad, radius, list.CameraPosition);
    return quad;
}

} // namespace engine
