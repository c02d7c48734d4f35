#pragma once

#include "engine/physics/Collider.h"

#include <optional>
#include <vector>

namespace engine
{

struct Ray
{
    Vec3 Origin;
    /// Of any length but zero.
    Vec3 Direction;
    float Length = 0;
};

struct RayHit
{
    Handle<Collider> Target;
    Vec3 Point;
    float Distance = 0;
};

/// Rays and triggers among the scene's running colliders.
namespace Physics
{

inline constexpr int AllLayers = ~0;

/// The mask of one layer; 0 for a name that no layer has.
int LayerMask(std::string_view layerName);

/// The nearest hit. Rays pass through triggers, and through a collider that they start in.
std::optional<RayHit> CastRay(const Ray& ray, int layerMask = AllLayers);
/// Replaces the contents of `hits` with every hit, nearest first.
void CastRayAll(const Ray& ray, int layerMask, std::vector<RayHit>& hits);

/// Sends the exits and then the enters since the last call. A collider that was disabled meanwhile leaves in silence.
void SendTriggerEvents();
/// Ends every contact of the colliders on `object` and below it without an exit, as befits a teleport. Whatever they
/// still overlap is entered afresh.
void ForgetContacts(SceneObject& object);

} // namespace Physics
} // namespace engine
