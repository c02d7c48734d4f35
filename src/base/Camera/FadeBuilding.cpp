/*
 * Gathers the renderers below the building once, at creation, and tints them all through one
 * shared property block.
 */
#include "base/Camera/FadeBuilding.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void FadeBuilding::OnCreate()
{
    for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>())
        AllMeshArr.emplace_back(renderer);
}

void FadeBuilding::SetFade(bool fade)
{
    CurrMpb.SetColor(MaterialPropertyBlock::BaseColor, fade ? FadeColor : OriginColor);
    // The handles are checked each time, as a renderer may be gone since.
    for (const Handle<Renderer> renderer : AllMeshArr)
        if (renderer && renderer->MaterialCount() > 0)
            renderer->SetPropertyBlock(CurrMpb);
}
