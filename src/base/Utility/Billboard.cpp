/*
 * Copies the main camera's rotation on each update, and leaves the object as it is without a
 * camera.
 */
#include "base/Utility/Billboard.h"

#include "engine/render/Camera.h"

void Billboard::OnUpdate()
{
    if (const engine::Handle<engine::Camera> camera = engine::Camera::Main())
        Object().SetRotation(camera->Object().Rotation());
}
