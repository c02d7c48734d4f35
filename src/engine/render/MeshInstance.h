#pragma once

#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/render/Model.h"
#include "engine/storage/Assets.h"

#include <optional>

namespace engine::ecs
{

/// Shows a model at an entity's LocalTransform. The described fields are those of MeshRenderer.
struct MeshInstance
{
    Asset<engine::Model> Model;
    Color Tint{};
    float ShadowRadius = 0;
    bool IsInterpolated = false;

    /// Written by the entity's animator, if it has one.
    engine::Pose Pose{};
    /// Where an interpolated entity, which has no parent, was before the last fixed step.
    std::optional<LocalTransform> StepStart{};

    BOOST_DESCRIBE_CLASS(MeshInstance, (), (Model, Tint, ShadowRadius, IsInterpolated), (), ())
};

/// Notes where the interpolated meshes are. It belongs at the head of the fixed-step group.
class MeshInterpolationSystem : public System
{
public:
    void Update(World& world) override;
};

} // namespace engine::ecs
