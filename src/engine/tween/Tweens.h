#pragma once

#include "engine/core/Ambient.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine
{

/// What the angles of a rotation tween mean.
enum class RotateMode
{
    /// The rotation to reach, along the shorter arc.
    Shortest,
    /// The angles to reach, counted from the present ones (0 to 360): the full way, beyond 360 too.
    Full,
    /// Angles to add, about the world's axes.
    AddWorld,
    /// Angles to add, about the object's own axes.
    AddLocal,
};
BOOST_DESCRIBE_ENUM(RotateMode, Shortest, Full, AddWorld, AddLocal)

/// Starts, steps and kills tweens:
///
///     Tweens::Get().Scale(banner, Vec3(1), 1).SetEase(Ease::OutCirc).OnComplete([this] { Hide(); });
///
/// A tween starts from the value it finds on its first step, runs whether or not its target is active, and dies with
/// it. Callbacks may start and kill tweens. Starting one allocates nothing once as many have run together before.
class Tweens : public Ambient<Tweens>
{
public:
    Tweens();

    Tween& MoveLocal(SceneObject& object, Vec3 to, float seconds);
    /// These two leave the other coordinates free.
    Tween& MoveLocalX(SceneObject& object, float to, float seconds);
    Tween& MoveLocalY(SceneObject& object, float to, float seconds);
    Tween& Scale(SceneObject& object, Vec3 to, float seconds);
    Tween& Rotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    Tween& RotateLocal(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    /// Turns the object's forward axis to a point, with the world's y as up.
    Tween& LookAt(SceneObject& object, Vec3 point, float seconds);

    /// Tweens a float, Vec3 or Color of `target`, which `get()` reads at the start and `set(value)` writes.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
    Tween& Value(const Referent& target, Getter get, Setter set, std::type_identity_t<T> to, float seconds)
    {
        return Start(
            target, ToChannels(to), seconds, [get](Tween::Path& path) { path.From = ToChannels(get()); },
            [set](const Tween::Path& path, float progress) { set(FromChannels<T>(path.At(progress))); });
    }

    /// Spells `to` out from the left, the rest showing rolling digits, while the length goes from that of `from` to
    /// that of `to`. Markup tags appear whole.
    Tween& RollText(const Referent& target, std::string_view from, std::string to, float seconds,
                    std::function<void(std::string_view)> set);

    /// Killed tweens stop where they are and don't complete. An object's tweens are not those of its components.
    void Kill(const Referent& target);
    void KillById(TweenId id);
    /// A tween that waits out its delay counts.
    bool IsRunning(TweenId id) const;

    /// Moves every tween on by the frame's game time, oldest first.
    void Step();

private:
    static Vec4 ToChannels(float value) { return Vec4(value); }
    static Vec4 ToChannels(Vec3 value) { return {value, 0}; }
    static Vec4 ToChannels(Color value) { return value.ToVector(); }

    template <class T>
    static T FromChannels(Vec4 channels)
    {
        if constexpr (std::is_same_v<T, Color>)
            return Color::FromVector(channels);
        else if constexpr (std::is_same_v<T, Vec3>)
            return Vec3(channels);
        else
            return channels.x;
    }

    Tween& Start(const Referent& target, Vec4 to, float seconds, Tween::Begin begin, Tween::Apply apply);
    Tween& MoveLocalAlong(int axis, SceneObject& object, float to, float seconds);
    Tween& Turn(SceneObject& object, bool isLocal, Vec3 degrees, float seconds, RotateMode mode);
    static void AdvanceGuarded(Tween& tween, float seconds);
    void RecycleEnded();

    /// The first `usedCount_` are in use, in the order of their start; the rest are spare.
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::size_t usedCount_ = 0;
};

} // namespace engine
