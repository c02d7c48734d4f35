#pragma once

#include "engine/render/Skeleton.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{

/// Makes its object follow a joint of the Animator on its parent. The joint takes the place of the object's own
/// position and rotation, so an offset goes on a child.
class BoneAttachment : public Component
{
public:
    std::string Bone;

    void Follow(const Skeleton& skeleton, const Pose& pose);

private:
    void OnCreate() override;

    const Skeleton* skeleton_ = nullptr;
    int joint_ = 0;

    BOOST_DESCRIBE_CLASS(BoneAttachment, (), (Bone), (), ())
};

} // namespace engine
