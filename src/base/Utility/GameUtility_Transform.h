#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <vector>

/// Angles are in degrees. What is taken by handle may be absent, and then nothing happens.
namespace GameUtility
{

// Hierarchy

/// Moves the child under the parent with these local values; it keeps those that are left out.
void AddChild(engine::Handle<engine::SceneObject> child, engine::Handle<engine::SceneObject> parent,
              std::optional<engine::Vec3> position = {}, std::optional<engine::Quat> rotation = {},
              std::optional<engine::Vec3> scale = {});
/// The local position, rotation and scale.
void CopyTransform(engine::Handle<engine::SceneObject> src, engine::Handle<engine::SceneObject> dest);
void DestroyImmediateChildren(engine::SceneObject& t);

// Offsets and angles

/// The offset along the object's own axes, as a direction in the world.
engine::Vec3 GetOffset(const engine::SceneObject& trans, engine::Vec3 vOffset);
/// The offset with x to the viewer's left, y up, and z level from the main camera to the object.
engine::Vec3 GetScreenOffset(const engine::SceneObject& trans, engine::Vec3 vOffset);
engine::Vec3 GetAddVector(engine::Vec3 v, float x, float y, float z);

/// 0 when either has no length.
float Vector3AngleWith180(engine::Vec3 u, engine::Vec3 w);
/// Clockwise from `u` to `w`, seen from above.
float Vector3AngleWith360(engine::Vec3 u, engine::Vec3 w);
/// 1 when the target lies to the right, -1 to the left, and 0 in line.
int AngleDir(engine::Vec3 fwd, engine::Vec3 targetDir, engine::Vec3 up);
bool IsFront(engine::Vec3 p1, engine::Vec3 p2);
engine::Vec3 RotateX(engine::Vec3 v, float angle);
engine::Vec3 RotateY(engine::Vec3 v, float angle);
engine::Vec3 RotateZ(engine::Vec3 v, float angle);
/// Brings a positive angle into (-180, 180]. A negative one only loses its whole turns.
float WrapAngle(float angle);

// Spawning

/// The runs of degrees, clockwise from the hero's heading, in which a ray of that length hits nothing on the mask's
/// layers: each from x up to but excluding y. It casts 360 rays, a unit above the hero. None without a hero.
std::optional<std::vector<engine::Vec2>> GetPossibleMobSpawnDegree(engine::Handle<engine::SceneObject> heroTransform,
                                                                   float radius, int mask);
/// A point in a free direction, `radius` hundredths of a unit from the hero; the origin when there is none.
engine::Vec3 GetRandomSpawnPosition(engine::Handle<engine::SceneObject> heroTransform, float radius, int mask);
bool IsInsideCollider(engine::Handle<engine::Collider> coll, engine::Vec3 point);
/// One of 0, 45, ... 315.
int GetRandomRotateValue();

} // namespace GameUtility
