/*
 * Places and turns objects, measures angles, and finds free spots around a hero. To spawn,
 * GetRandomSpawnPosition has GetPossibleMobSpawnDegree cast rays around the hero, draws one degree
 * from the free runs with DrawDegree, and turns it into a point. Rays and point both get their
 * direction from Bearing, so a drawn degree means the same heading that was tested. The hero must
 * not turn between these steps.
 */
#include "base/Utility/GameUtility_Transform.h"

#include "base/Utility/GameUtility.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <stdexcept>

using namespace engine;

namespace GameUtility
{
namespace
{

constexpr int FullTurn = 360;

Vec3 Turned(Vec3 v, float angle, Vec3 axis)
{
    // glm::angleAxis takes radians and expects an axis of unit length.
    return glm::angleAxis(angle * RadiansPerDegree, axis) * v;
}

/// The level direction that many degrees clockwise from the hero's heading.
Vec3 Bearing(const SceneObject& hero, int degree)
{
    // Only the yaw is used, so a hero that leans or looks up still gets level directions.
    return RotateY(WorldForward, hero.EulerAngles().y + static_cast<float>(degree));
}

// A run excludes its end: (10, 14) holds the four degrees 10 to 13.
int Width(Vec2 run)
{
    return static_cast<int>(run.y - run.x);
}

/// Every degree of the runs is as likely as any other; 0 when they hold none.
int DrawDegree(const std::vector<Vec2>& runs)
{
    int total = 0;
    for (const Vec2& run : runs)
        total += Width(run);
    // The draw counts through the runs as if they were joined. With (10, 14) and (20, 26) the
    // total is 10; a draw of 7 passes the first run, becomes 3, and gives 23.
    int draw = Random::Get().Range(0, total);
    for (const Vec2& run : runs)
    {
        if (draw < Width(run))
            return static_cast<int>(run.x) + draw;
        draw -= Width(run);
    }
    return draw;
}

} // namespace

void AddChild(Handle<SceneObject> child, Handle<SceneObject> parent, std::optional<Vec3> position,
              std::optional<Quat> rotation, std::optional<Vec3> scale)
{
    if (!child || !parent)
        return;
    child->SetParent(parent.Get());
    // The defaults are read after the change of parent, so a part that is left out keeps the value
    // it has under the new one.
    child->SetLocalPosition(position.value_or(child->LocalPosition()));
    child->SetLocalRotation(rotation.value_or(child->LocalRotation()));
    child->SetLocalScale(scale.value_or(child->LocalScale()));
}

void CopyTransform(Handle<SceneObject> src, Handle<SceneObject> dest)
{
    if (!src || !dest)
        return;
    dest->SetLocalPosition(src->LocalPosition());
    dest->SetLocalRotation(src->LocalRotation());
    dest->SetLocalScale(src->LocalScale());
}

void DestroyImmediateChildren(SceneObject& t)
{
    // Detaching changes the list of children, so the loop takes the front one afresh each time
    // instead of iterating.
    while (!t.Children().empty())
    {
        SceneObject& child = *t.Children().front();
        child.SetParent(nullptr);
        child.DestroyNow();
    }
}

Vec3 GetOffset(const SceneObject& trans, Vec3 vOffset)
{
    return trans.Rotation() * vOffset;
}

Vec3 GetScreenOffset(const SceneObject& trans, Vec3 vOffset)
{
    if (!Camera::Main())
        throw std::logic_error("a screen offset needs a main camera");
    // When the object is straight above or below the camera, this and `side` are zero, and only
    // the y part of the offset remains.
    const Vec3 flat = NormalizedOrZero(Flattened(trans.Position() - Camera::Main()->Object().Position()));
    const Vec3 side = NormalizedOrZero(glm::cross(flat, WorldUp));
    return vOffset.x * side + vOffset.y * WorldUp + vOffset.z * flat;
}

Vec3 GetAddVector(Vec3 v, float x, float y, float z)
{
    return v + Vec3(x, y, z);
}

float Vector3AngleWith180(Vec3 u, Vec3 w)
{
    constexpr float Shortest = 1e-15f;
    constexpr float DegreesPerRadian = 57.29578f;
    const float lengths = std::sqrt(LengthSquared(u) * LengthSquared(w));
    // Rounding can push the quotient just past 1 or -1, where acos gives NaN, hence the clamp. The
    // length test prevents a division by zero.
    return lengths < Shortest ? 0 : std::acos(std::clamp(glm::dot(u, w) / lengths, -1.0f, 1.0f)) * DegreesPerRadian;
}

float Vector3AngleWith360(Vec3 u, Vec3 w)
{
    constexpr float AlmostFullTurn = 359.9999f;
    const float angle = Vector3AngleWith180(u, w);
    // Only a target to the left takes the long way: 90 degrees to the left gives 270. In line or
    // directly opposite, the angle stays 0 or 180.
    if (AngleDir(u, w, WorldUp) != -1)
        return angle;
    const float longWay = FullTurn - angle;
    // A tiny angle to the left would read as almost a full turn, so it is brought back to about 0.
    return longWay > AlmostFullTurn ? longWay - FullTurn : longWay;
}

int AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up)
{
    return static_cast<int>(glm::sign(glm::dot(glm::cross(fwd, targetDir), up)));
}

bool IsFront(Vec3 p1, Vec3 p2)
{
    return Vector3AngleWith180(p1, p2) <= 90;
}

Vec3 RotateX(Vec3 v, float angle)
{
    return Turned(v, angle, WorldRight);
}

Vec3 RotateY(Vec3 v, float angle)
{
    return Turned(v, angle, WorldUp);
}

Vec3 RotateZ(Vec3 v, float angle)
{
    return Turned(v, angle, WorldForward);
}

float WrapAngle(float angle)
{
    // fmod keeps the sign of the angle: 630 leaves 270 and becomes -90, while -270 stays -270.
    const float remainder = std::fmod(angle, float{FullTurn});
    return remainder > 180 ? remainder - FullTurn : remainder;
}

std::optional<std::vector<Vec2>> GetPossibleMobSpawnDegree(Handle<SceneObject> heroTransform, float radius, int mask)
{
    if (!heroTransform)
        return std::nullopt;
    std::vector<Vec2> runs;
    bool isOpen = false;
    for (int degree = 1; degree <= FullTurn; ++degree)
    {
        const Ray ray{heroTransform->Position() + WorldUp, Bearing(*heroTransform, degree), radius};
        const bool isFree = !Physics::CastRay(ray, mask);
        // A new run provisionally ends at 360, so one still open after the loop needs no closing.
        // If only degrees 90 to 99 are blocked, the runs are (1, 90) and (100, 360). A run that
        // opens at 360 itself has no width; DrawDegree then gives 0, which is the same direction.
        if (isFree && !isOpen)
            runs.emplace_back(degree, FullTurn);
        else if (!isFree && isOpen)
            runs.back().y = static_cast<float>(degree);
        isOpen = isFree;
    }
    return runs;
}

Vec3 GetRandomSpawnPosition(Handle<SceneObject> heroTransform, float radius, int mask)
{
    const float distance = radius * 0.01f;
    const auto runs = GetPossibleMobSpawnDegree(heroTransform, distance, mask);
    // This has to catch both a missing hero and an empty list, since the return below dereferences
    // the hero and the runs.
    if (OutOfRange(0, runs))
        return {};
    return heroTransform->Position() + distance * Bearing(*heroTransform, DrawDegree(*runs));
}

bool IsInsideCollider(Handle<Collider> coll, Vec3 point)
{
    // Relies on ClosestPoint giving back a point inside the collider unchanged, so the comparison
    // is exact.
    return coll && coll->ClosestPoint(point) == point;
}

int GetRandomRotateValue()
{
    constexpr int Step = 45;
    // The upper bound is excluded: 360 / 45 is 8, so the factor runs from 0 to 7.
    return Step * Random::Get().Range(0, FullTurn / Step);
}

} // namespace GameUtility
