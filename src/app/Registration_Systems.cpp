/*
 * Fills the world with the systems of the battle, in four groups: Initialization, FixedStep,
 * Transform and Default. The order of the calls is the order of running, so moving a line changes
 * which system sees another's results first. Game's frame reaches them all through one World
 * update, between the scene's routines and its late update.
 */
#include "app/Registration.h"

#include "engine/animation/EntityAnimator.h"
#include "engine/ecs/SceneStreaming.h"
#include "engine/navigation/AgentSpatial.h"
#include "engine/navigation/CrowdSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MeshInstance.h"
#include "game/ECS_ComponentData/BattleSceneFormat.h"
#include "game/ECS_System/CharacterMoveISystem.h"
#include "game/ECS_System/EffectLifeTimeISystem.h"
#include "game/ECS_System/EffectMoveISystem.h"
#include "game/ECS_System/FlameThrowerFuelSystem.h"
#include "game/ECS_System/FlameThrowerISystem.h"
#include "game/ECS_System/GunFireSpawnerISystem.h"
#include "game/ECS_System/PlayerUnitControlSystem.h"
#include "game/ECS_System/PlayerUnitLookatSystem.h"
#include "game/ECS_System/PlayerUnitRadarISystem.h"
#include "game/ECS_System/PlayerUnitTakeHitISystem.h"
#include "game/ECS_System/TriggerISystem.h"
#include "game/ECS_System/ZombieAnimationISystem.h"
#include "game/ECS_System/ZombieDeadISystem.h"
#include "game/ECS_System/ZombieDeadSystem.h"
#include "game/ECS_System/ZombieSpawnerSystem.h"

using namespace engine;
using namespace engine::ecs;

void RegisterSystems(World& world)
{
    using enum SystemGroup;

    // The one system here that is given an argument: the format with which it is to read the
    // battle's scenes.
    world.AddSystem<SceneStreamingSystem>(Initialization, BattleSceneFormat());

    world.AddSystem<MeshInterpolationSystem>(FixedStep);
    world.AddSystem<CrowdSystem>(FixedStep);
    // Stands after CrowdSystem and before the trigger and radar systems, so those two run once the
    // physics of the step is done.
    world.AddSystem<PhysicsSystem>(FixedStep);
    world.AddSystem<TriggerISystem>(FixedStep);
    world.AddSystem<PlayerUnitRadarISystem>(FixedStep);
    world.AddSystem<EffectLifeTimeSystem>(FixedStep);
    world.AddSystem<EffectMoveSystem>(FixedStep);
    world.AddSystem<FlameThrowerFuelSystem>(FixedStep);
    world.AddSystem<PlayerUnitTakeHitISystem>(FixedStep);
    world.AddSystem<ZombieSpawnerSystem>(FixedStep);

    // Ahead of the other systems of its group, so CharacterMoveISystem, PlayerUnitLookatSystem and
    // GunFireSpawnerISystem run after it.
    world.AddSystem<AgentSpatialSystem>(Transform);
    world.AddSystem<CharacterMoveISystem>(Transform);
    world.AddSystem<PlayerUnitLookatSystem>(Transform);
    world.AddSystem<GunFireSpawnerISystem>(Transform);

    world.AddSystem<FlameThrowerISystem>(Default);
    world.AddSystem<PlayerUnitControlSystem>(Default);
    // ZombieDeadSystem and ZombieDeadISystem are separate classes whose names differ by one
    // letter; both are needed, in this order.
    world.AddSystem<ZombieDeadSystem>(Default);
    world.AddSystem<ZombieDeadISystem>(Default);
    world.AddSystem<ZombieAnimationISystem>(Default);
    // Last, so that it runs after ZombieAnimationISystem and the systems that deal with dead
    // zombies.
    world.AddSystem<AnimationSystem>(Default);
}
