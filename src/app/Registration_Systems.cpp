#include "app/Registration.h"

#include "engine/animation/EntityAnimator.h"
#include "engine/ecs/SceneStreaming.h"
#include "engine/navigation/CrowdSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MeshInstance.h"
#include "game/ECS_ComponentData/BattleSceneFormat.h"

using namespace engine;

void RegisterSystems(ecs::World& world)
{
    using enum ecs::SystemGroup;
    world.AddSystem<ecs::SceneStreamingSystem>(Initialization, BattleSceneFormat());

    world.AddSystem<ecs::MeshInterpolationSystem>(FixedStep);
    world.AddSystem<CrowdSystem>(FixedStep);
    world.AddSystem<PhysicsSystem>(FixedStep);

    world.AddSystem<AgentSpatialSystem>(Transform);

    world.AddSystem<ecs::AnimationSystem>(Default);
}
