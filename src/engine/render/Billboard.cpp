/*
 * Copies the main camera's rotation in every late update; without a camera the object keeps the
 * rotation it has.
 */
#include "engine/render/Billboard.h"

#include "engine/render/Camera.h"

namespace engine
{

void Billboard::OnLateUpdate()
{
    if (const Camera* camera = Camera::Main())
        Object().SetRotation(camera->Object().Rotation());
}

} // namespace engine
