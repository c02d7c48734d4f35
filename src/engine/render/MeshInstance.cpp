/*
 * Stores where each interpolated mesh stands, for the draw list to blend from; it must run before
 * anything moves them in the step.
 */
#include "engine/render/MeshInstance.h"

namespace engine::ecs
{

void MeshInterpolationSystem::Update(World& world)
{
    world.Each<MeshInstance, LocalTransform>([](MeshInstance& mesh, const LocalTransform& transform) {
        if (mesh.IsInterpolated)
            mesh.StepStart = transform;
    });
}

} // namespace engine::ecs
