/*
 * Moves an object to a joint's placement each time the parent's Animator applies its pose.
 * Creation registers the attachment with that Animator, which calls Follow() from then on.
 */
#include "engine/animation/BoneAttachment.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

void BoneAttachment::Follow(const Skeleton& skeleton, const Pose& pose)
{
    // The joint is searched by name only when the skeleton differs from the last one.
    if (skeleton_ != &skeleton)
    {
        const std::optional<int> joint = skeleton.FindJoint(Bone);
        if (!joint)
            throw DataError(Object().Path() + ": the animator's model has no joint named " + Bone);
        skeleton_ = &skeleton;
        joint_ = *joint;
    }
    const JointPlacement placement = skeleton.Place(joint_, pose);
    Object().SetLocalPosition(placement.Position);
    Object().SetLocalRotation(placement.Rotation);
}

void BoneAttachment::OnCreate()
{
    Animator* animator = Object().Parent() ? Object().Parent()->GetComponent<Animator>() : nullptr;
    if (!animator)
        throw DataError(Object().Path() + ": a BoneAttachment needs an Animator on its parent");
    animator->attachments_.emplace_back(this);
    // Places the object without waiting for the next step.
    animator->ApplyPose();
}

} // namespace engine
