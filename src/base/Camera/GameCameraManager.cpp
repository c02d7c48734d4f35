#include "base/Camera/GameCameraManager.h"

#include "base/Camera/FadeBuilding.h"

#include <algorithm>

using namespace engine;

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
    return blocked_;
}
