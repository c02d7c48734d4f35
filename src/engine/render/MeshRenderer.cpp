/*
 * Submits the model and its shadow with one shared draw description, or nothing at all when no
 * model is set.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

void MeshRenderer::Submit(DrawList& list) const
{
    if (!Model)
        return;
    const MeshDraw draw{Model.get(), Object().WorldMatrix(), BaseColor(), Pose,
                        list.OrderOf(*this, Object().Position())};
    list.AddMesh(draw, IsStatic);
    list.AddShadow(draw, ShadowRadius);
}

} // namespace engine
