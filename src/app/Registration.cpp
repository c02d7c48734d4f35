/*
 * Names the scene's layers, then passes one component table through the four group functions in
 * turn.
 */
#include "app/Registration.h"

#include "engine/scene/Scene.h"

void RegisterSceneVocabulary(engine::ComponentTypes& types, engine::Scene& scene)
{
    scene.LayerNames = {"Default", "Building"};
    RegisterEngineComponents(types);
    RegisterServiceComponents(types);
    RegisterPlayComponents(types);
    RegisterScreenComponents(types);
}
