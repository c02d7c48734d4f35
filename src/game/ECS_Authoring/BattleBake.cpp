/*
 * Turns a scene file into entities and writes them to a sealed file. The bakers, two of them
 * defined here for engine components, are registered first; then the scene is loaded, baked into
 * the registry and written out.
 */
#include "game/ECS_Authoring/BattleBake.h"

#include "engine/animation/EntityAnimator.h"
#include "engine/navigation/CrowdAuthoring.h"
#include "engine/physics/ColliderBaker.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SealedFile.h"
#include "game/ECS_Authoring/FlameThrowerAuthoring.h"
#include "game/ECS_Authoring/GameManagerAuthoring.h"
#include "game/ECS_Authoring/LastSpawnInfoAuthoring.h"
#include "game/ECS_Authoring/PlayerGroupAuthoring.h"
#include "game/ECS_Authoring/PlayerUnitActionAuthoring.h"
#include "game/ECS_Authoring/PlayerUnitControlAuthoring.h"
#include "game/ECS_Authoring/PlayerUnitRadarAuthoring.h"
#include "game/ECS_Authoring/PoolingAuthoring.h"
#include "game/ECS_ComponentData/BattleSceneFormat.h"

using namespace engine;

namespace
{

struct MeshBaker : ecs::Baker<MeshRenderer>
{
    void Bake(const MeshRenderer& renderer) const { AddComponent(renderer.ToInstance()); }
};

struct AnimatorBaker : ecs::Baker<EntityAnimator>
{
    // The animator does its own adding, so it gets the output and the entity to add to.
    void Bake(const EntityAnimator& animator) const { animator.Bake(Output(), OwnEntity()); }
};

} // namespace

void BakeBattleScene(const std::string& scenePath, const std::filesystem::path& output)
{
    // Never named again, but its lifetime encloses the registry's: it is built before it and
    // destroyed after it.
    ComponentTypes types;
    ecs::Registry entities;
    ecs::SceneBaking baking(entities);
    baking.Add<ColliderBaker<BoxCollider>, ColliderBaker<SphereCollider>, ColliderBaker<CapsuleCollider>, AgentBaker,
               CrowdTargetBaker, MeshBaker, AnimatorBaker>();
    // A new authoring component of the battle needs its baker in this list.
    baking.Add<GameManagerBaker, PlayerGroupBaker, PlayerUnitActionBaker, PlayerUnitControlBaker, PlayerUnitRadarBaker,
               FlameThrowerBaker, EffectPoolingAuthoringBaker, SpawnGroupBaker, LastSpawnGroupBaker>();

    // BakeScene takes no argument, so the scene has to be loaded before the call and still be
    // alive during it.
    Scene scene;
    scene.Load(scenePath);
    baking.BakeScene();
    // Reached only if nothing above has thrown, so a failed bake doesn't touch the output file.
    WriteSealedFile(output, BattleSceneFormat().Write(entities));
}
