#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// Where a joint stands relative to its parent, or to the model.
struct JointPlacement
{
    Vec3 Position{};
    Quat Rotation{};
};

struct Joint
{
    static constexpr int NoParent = -1;

    std::string Name;
    /// Always an earlier joint.
    int Parent = NoParent;
    JointPlacement Rest;
    /// Takes the mesh's vertices into the joint's own frame.
    Mat4 InverseBind;
};

/// A value through time, blended linearly from key to key.
template <class T>
struct Track
{
    /// Rising, in seconds.
    std::vector<float> Times;
    std::vector<T> Values;
};

/// One movement of a skeleton.
struct AnimationClip
{
    /// A joint rests where its track is empty.
    struct JointTracks
    {
        Track<Vec3> Position;
        Track<Quat> Rotation;
    };

    std::string Name;
    /// In seconds.
    float Length = 0;
    /// One for each joint.
    std::vector<JointTracks> Joints{};
};

/// A moment of a clip. Without a clip, the skeleton at rest.
struct ClipMoment
{
    const AnimationClip* Clip = nullptr;
    float Seconds = 0;
};

/// How a figure stands. It only names the moments: joints are worked out by whoever needs them.
struct Pose
{
    ClipMoment Current;
    ClipMoment Fading;
    /// The share of the fading moment, from 1 down to 0.
    float FadingWeight = 0;
};

/// The joints of a model.
struct Skeleton
{
    static constexpr int MostJoints = 127;

    std::vector<Joint> Joints;

    std::optional<int> FindJoint(std::string_view name) const;
    /// Where one joint is in the model's frame.
    JointPlacement Place(int joint, const Pose& pose) const;
    /// For each joint, the matrix that takes its vertices to where `world` and `pose` put them.
    void Skin(const Pose& pose, const Mat4& world, std::span<Mat4> matrices) const;
};

} // namespace engine
