#include "base/Camera/GameCameraManager.h"

#include "base/Camera/FadeBuilding.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/navigation/Agent.h"
#include "engine/physics/Collider.h"

#include <algorithm>

using namespace engine;

namespace
{

/// Where a walker is looked at, above its feet.
constexpr float ChestHeight = 1.4f;
/// Beyond this, from the squad, a walker or a building is out of the picture.
constexpr float SightRadius = 40;

} // namespace

void GameCameraManager::OnCreate()
{
    if (const SceneObject* squad = Object().Parent())
        RayDist = glm::distance(Object().Position(), squad->Position());
    buildingMask_ = Physics::LayerMask("Building");
    for (FadeBuilding* building : TransBuildParent->GetComponentsInChildren<FadeBuilding>())
        BuildingArr.emplace_back(building);
}

void GameCameraManager::OnUpdate()
{
    if (BuildingArr.empty())
        return;
    const std::vector<FadeBuilding*>& blocked = GetBlockedBuildingList();
    for (const Handle<FadeBuilding> building : BuildingArr)
        building->SetFade(std::ranges::find(blocked, building.Get()) != blocked.end());
}

const std::vector<FadeBuilding*>& GameCameraManager::GetBlockedBuildingList()
{
    Physics::CastRayAll({Object().Position(), Object().Forward(), RayDist}, buildingMask_, hits_);
    blocked_.clear();
    for (const RayHit& hit : hits_)
        if (auto* building = hit.Target->Object().GetComponent<FadeBuilding>())
            blocked_.push_back(building);
    AddBuildingsHidingTheHorde();
    return blocked_;
}

void GameCameraManager::AddBuildingsHidingTheHorde()
{
    const Vec3 eye = Object().Position();
    const Vec3 squad = Object().Parent() ? Object().Parent()->Position() : eye;
    horde_.clear();
    ecs::World::Get().Each<const AgentShape, const ecs::LocalTransform>(
        [&](const AgentShape&, const ecs::LocalTransform& transform) {
            if (glm::distance(Flattened(transform.Position), Flattened(squad)) < SightRadius)
                horde_.push_back(transform.Position + WorldUp * ChestHeight);
        });
    if (horde_.empty())
        return;

    for (const Handle<FadeBuilding> building : BuildingArr)
    {
        const auto* collider = building->Object().GetComponent<Collider>();
        if (!collider || std::ranges::find(blocked_, building.Get()) != blocked_.end())
            continue;
        const Bounds extent = collider->WorldBounds();
        if (glm::distance(Flattened(extent.Center()), Flattened(squad)) > SightRadius)
            continue;
        const Shape shape = collider->WorldShape();
        const auto hides = [&](Vec3 walker) {
            const Bounds sight{glm::min(eye, walker), glm::max(eye, walker)};
            return sight.Overlaps(extent) &&
                   shape.RayDistance(eye, glm::normalize(walker - eye), glm::distance(eye, walker)).has_value();
        };
        if (std::ranges::any_of(horde_, hides))
            blocked_.push_back(building.Get());
    }
}
