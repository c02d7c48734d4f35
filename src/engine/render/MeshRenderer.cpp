#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

void MeshRenderer::Submit(DrawList& list) const
{
    if (Model)
        list.AddMesh({Model.get(), Object().WorldMatrix(), BaseColor(), Pose, list.OrderOf(*this, Object().Position())},
                     IsStatic);
    if (ShadowRadius > 0)
        list.AddShadow(Object().Position(), ShadowRadius * Object().WorldScale().x);
}

} // namespace engine
