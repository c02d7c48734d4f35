/*
 * Lists the component types that a baked battle scene may carry, the engine's first and then the
 * game's own. Each game type listed has a BOOST_DESCRIBE_CLASS in its header, while types without
 * one, such as EffectMoving, are not listed.
 */
#include "game/ECS_ComponentData/BattleSceneFormat.h"

#include "engine/animation/EntityAnimator.h"
#include "engine/ecs/Transform.h"
#include "engine/navigation/Agent.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MeshInstance.h"
#include "game/ECS_ComponentData/EffectComponentData.h"
#include "game/ECS_ComponentData/GameManagerComponentData.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"
#include "game/ECS_ComponentData/SpawnGroupComponentData.h"

using namespace engine;
using namespace engine::ecs;

BakedSceneFormat BattleSceneFormat()
{
    BakedSceneFormat format;
    format.Add<LocalTransform, Parent, EntityCollider>();
    format.Add<AgentBody, AgentSteering, AgentShape, AgentPath, CrowdTarget>();
    format.Add<MeshInstance, AnimationParameterIndex, AnimationParameterBuffer, AnimatorState>();

    format.Add<GameManagerDataComponent, GameFlowData, PlayerEquipedWeaponData, RandomComponent>();
    format.Add<PlayerGroupComponent, UnitActionComponent, UnitControlComponent, UnitRadarComponent>();
    format.Add<FlameThrowerComponent, FlameThrowerTag, EffectPoolingTargetComponent>();
    // Buffers are entered as Buffer of their element type. LastSectorPathDataBuffer needs its own
    // entry although it derives from PathDataBuffer, because each is a separate type.
    format.Add<SpawnGroupTag, SpawnGroupComponent, BossEntityComponent, Buffer<ZombieEntityBuffer>,
               Buffer<PathDataBuffer>, Buffer<LastSectorPathDataBuffer>>();
    return format;
}
