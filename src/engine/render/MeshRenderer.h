#pragma once

#include "engine/render/MeshInstance.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Assets.h"

namespace engine
{

/// Shows a model at its object.
class MeshRenderer : public Renderer
{
public:
    Asset<engine::Model> Model;
    /// Of the soft shadow on the ground below the model, before the object's scale; 0 for none.
    float ShadowRadius = 0;
    /// Scenery that seldom changes: all of it that is in view is merged and drawn at once.
    bool IsStatic = false;
    /// For baking: the entity moves in fixed steps, and is drawn between its last two places so as not to judder.
    bool IsInterpolated = false;
    /// Written by the object's Animator, if it has one.
    engine::Pose Pose;

    /// What shows the same on an entity.
    ecs::MeshInstance ToInstance() const { return {Model, Tint, ShadowRadius, IsInterpolated}; }

    int MaterialCount() const override { return Model ? 1 : 0; }
    void Submit(DrawList& list) const override;

private:
    BOOST_DESCRIBE_CLASS(MeshRenderer, (Renderer), (Model, ShadowRadius, IsStatic, IsInterpolated), (), ())
};

} // namespace engine
