/*
 * Works out where joints stand in a pose and turns that into skinning matrices. The Sample
 * overloads build on one another: a pose blends two moments, a moment reads a joint's two tracks,
 * and a track blends neighbouring keys, with the rest placement standing in for what is absent.
 * Place climbs the parents of one joint, while Skin handles the whole skeleton in one pass.
 */
#include "engine/render/Skeleton.h"

#include <algorithm>

namespace engine
{
namespace
{

Vec3 Blend(Vec3 from, Vec3 to, float share)
{
    return glm::mix(from, to, share);
}

/// Along the chord of the shorter arc: no eye can tell it from the arc, and it needs no trigonometry.
Quat Blend(Quat from, Quat to, float share)
{
    // A quaternion and its negative are the same rotation, so a negative dot product flips one to
    // avoid the long way round.
    return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

template <class T>
T Sample(const Track<T>& track, float seconds, T rest)
{
    if (track.Times.empty())
        return rest;
    // The first key later than `seconds`, so the gap divided by below is above zero. With keys at
    // 0, 1 and 2, 1.5 gives next = 2 and share = 0.5.
    const std::size_t next = std::ranges::upper_bound(track.Times, seconds) - track.Times.begin();
    if (next == 0)
        return track.Values.front();
    if (next == track.Times.size())
        return track.Values.back();
    const float share = (seconds - track.Times[next - 1]) / (track.Times[next] - track.Times[next - 1]);
    return Blend(track.Values[next - 1], track.Values[next], share);
}

JointPlacement Sample(const ClipMoment& moment, std::size_t joint, const JointPlacement& rest)
{
    if (!moment.Clip || joint >= moment.Clip->Joints.size())
        return rest;
    const AnimationClip::JointTracks& tracks = moment.Clip->Joints[joint];
    return {Sample(tracks.Position, moment.Seconds, rest.Position),
            Sample(tracks.Rotation, moment.Seconds, rest.Rotation)};
}

JointPlacement Sample(const Pose& pose, std::size_t joint, const JointPlacement& rest)
{
    JointPlacement current = Sample(pose.Current, joint, rest);
    if (pose.FadingWeight <= 0)
        return current;
    const JointPlacement fading = Sample(pose.Fading, joint, rest);
    return {Blend(current.Position, fading.Position, pose.FadingWeight),
            Blend(current.Rotation, fading.Rotation, pose.FadingWeight)};
}

} // namespace

std::optional<int> Skeleton::FindJoint(std::string_view name) const
{
    const auto joint = std::ranges::find(Joints, name, &Joint::Name);
    return joint == Joints.end() ? std::nullopt : std::optional(static_cast<int>(joint - Joints.begin()));
}

JointPlacement Skeleton::Place(int joint, const Pose& pose) const
{
    JointPlacement local = Sample(pose, joint, Joints[joint].Rest);
    if (Joints[joint].Parent == Joint::NoParent)
        return local;
    const JointPlacement above = Place(Joints[joint].Parent, pose);
    return {above.Position + above.Rotation * local.Position, above.Rotation * local.Rotation};
}

// `matrices` needs room for every joint. The inverse binds wait for a second loop, because
// children build on their parent's plain matrix.
void Skeleton::Skin(const Pose& pose, const Mat4& world, std::span<Mat4> matrices) const
{
    for (std::size_t i = 0; i < Joints.size(); ++i)
    {
        const JointPlacement local = Sample(pose, i, Joints[i].Rest);
        const Mat4& above = Joints[i].Parent == Joint::NoParent ? world : matrices[Joints[i].Parent];
        matrices[i] = above * Compose(local.Position, local.Rotation, Vec3(1));
    }
    for (std::size_t i = 0; i < Joints.size(); ++i)
        matrices[i] *= Joints[i].InverseBind;
}

} // namespace engine
