/*
 * Builds the tweens that move, scale and turn scene objects. Moves and scales go through Value as
 * plain channels, while turns supply their own begin and apply steps. A turn's path first holds
 * the caller's angles or point; the begin step converts it where needed, once the starting
 * rotation is known. Each later step works from that stored rotation, not from the last one
 * written, so rounding doesn't build up. The lambdas hold the object by reference and rely on the
 * tween ending with its target.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

namespace engine
{
namespace
{

/// The turn from one rotation to another along the shorter arc, as (axis, radians).
Vec4 ShortestTurn(Quat from, Quat to)
{
    // Chosen so that turn * from gives to, which is why Turned multiplies from the left.
    Quat turn = to * glm::inverse(from);
    // A quaternion and its negative are the same rotation, but a negative w means an angle above
    // 180 degrees. A turn of 270 degrees has w = cos 135 = -0.71; negated, it is 90 degrees the
    // other way.
    if (turn.w < 0)
        turn = -turn;
    const Vec3 axis(turn.x, turn.y, turn.z);
    const float halfSine = glm::length(axis);
    // The vector part is the axis times the sine of half the angle, so a quarter turn gives 2 *
    // atan2(0.71, 0.71), or pi / 2. Equal rotations have no axis to divide out, and any axis will
    // do with an angle of 0.
    return halfSine > 0 ? Vec4(axis / halfSine, 2 * std::atan2(halfSine, turn.w)) : Vec4(WorldUp, 0);
}

Quat Turned(Quat start, Vec4 turn, float progress)
{
    // Only the angle scales, so progress above 1 keeps turning about the same axis.
    return glm::angleAxis(turn.w * progress, Vec3(turn)) * start;
}

/// `turn`, which is about the world's axes, as seen from the object's parent.
Quat InParentFrame(const SceneObject& object, Quat turn)
{
    const Quat parent = object.Parent() ? object.Parent()->Rotation() : Quat();
    // Multiplying the result by the parent's rotation on the left gives the world turn applied to
    // the object's world rotation.
    return glm::inverse(parent) * turn * parent;
}

} // namespace

Tween& Tweens::MoveLocal(SceneObject& object, Vec3 to, float seconds)
{
    return Value(
        object, [&object] { return object.LocalPosition(); }, [&object](Vec3 at) { object.SetLocalPosition(at); }, to,
        seconds);
}

Tween& Tweens::MoveLocalX(SceneObject& object, float to, float seconds)
{
    return MoveLocalAlong(0, object, to, seconds);
}

Tween& Tweens::MoveLocalY(SceneObject& object, float to, float seconds)
{
    return MoveLocalAlong(1, object, to, seconds);
}

Tween& Tweens::MoveLocalAlong(int axis, SceneObject& object, float to, float seconds)
{
    const auto get = [&object, axis] { return object.LocalPosition()[axis]; };
    const auto set = [&object, axis](float coordinate) {
        // Read again at each write, so that tweens along x and y can run on one object together.
        Vec3 position = object.LocalPosition();
        position[axis] = coordinate;
        object.SetLocalPosition(position);
    };
    return Value(object, get, set, to, seconds);
}

Tween& Tweens::Scale(SceneObject& object, Vec3 to, float seconds)
{
    return Value(
        object, [&object] { return object.LocalScale(); }, [&object](Vec3 scale) { object.SetLocalScale(scale); }, to,
        seconds);
}

Tween& Tweens::Rotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode)
{
    return Turn(object, false, degrees, seconds, mode);
}

Tween& Tweens::RotateLocal(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode)
{
    return Turn(object, true, degrees, seconds, mode);
}

Tween& Tweens::Turn(SceneObject& object, bool isLocal, Vec3 degrees, float seconds, RotateMode mode)
{
    const auto begin = [&object, isLocal, mode](Tween::Path& path) {
        path.StartRotation = isLocal ? object.LocalRotation() : object.Rotation();
        // Shortest replaces the angles with an axis and an angle. The Add modes leave From alone
        // and need it zero, so that At gives the share to add: 90 degrees at 0.5 is 45.
        if (mode == RotateMode::Shortest)
            path.To = ShortestTurn(path.StartRotation, FromEuler(Vec3(path.To)));
        else if (mode == RotateMode::Full)
            path.From = ToChannels(ToEuler(path.StartRotation));
    };
    const auto apply = [&object, isLocal, mode](const Tween::Path& path, float progress) {
        Quat rotation = mode == RotateMode::Shortest ? Turned(path.StartRotation, path.To, progress)
                                                     : FromEuler(Vec3(path.At(progress)));
        // A factor on the left turns about the outer axes and one on the right about the object's
        // own. A local rotation's outer axes are its parent's, hence the conversion.
        if (mode == RotateMode::AddWorld)
            rotation = (isLocal ? InParentFrame(object, rotation) : rotation) * path.StartRotation;
        else if (mode == RotateMode::AddLocal)
            rotation = path.StartRotation * rotation;

        if (isLocal)
            object.SetLocalRotation(rotation);
        else
            object.SetRotation(rotation);
    };
    return Start(object, ToChannels(degrees), seconds, begin, apply);
}

Tween& Tweens::LookAt(SceneObject& object, Vec3 point, float seconds)
{
    const auto begin = [&object](Tween::Path& path) {
        path.StartRotation = object.Rotation();
        // Without a facing the turn leads from the start to itself, and the object stands still.
        // Position and facing are taken once, so later movement doesn't change the goal.
        const Quat facing = LookRotation(Vec3(path.To) - object.Position()).value_or(path.StartRotation);
        path.To = ShortestTurn(path.StartRotation, facing);
    };
    const auto apply = [&object](const Tween::Path& path, float progress) {
        object.SetRotation(Turned(path.StartRotation, path.To, progress));
    };
    return Start(object, ToChannels(point), seconds, begin, apply);
}

} // namespace engine
