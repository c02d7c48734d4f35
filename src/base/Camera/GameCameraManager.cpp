#include "base/Camera/GameCameraManager.h"

#include "base/Camera/FadeBuilding.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/navigation/Agent.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace engine;

namespace
{

/// Where a walker is looked at, above its feet.
constexpr float ChestHeight = 1.4f;
/// Beyond this, from the squad, a walker or a building is out of the picture.
constexpr float SightRadius = 40;

/// Where a walker must be for the box spanned by the eye and the walker to overlap `extent`. On an axis on which the
/// eye is outside the extent, that is beyond the extent's near face; on one on which it is inside, anywhere. So the
/// test of one walker is a point in a box, the same for every walker.
Bounds WalkersSeenAcross(Vec3 eye, const Bounds& extent)
{
    constexpr float Endless = std::numeric_limits<float>::infinity();
    Bounds walkers{Vec3(-Endless), Vec3(Endless)};
    for (int axis = 0; axis < 3; ++axis)
        if (eye[axis] < extent.Min[axis])
            walkers.Min[axis] = extent.Min[axis];
        else if (eye[axis] > extent.Max[axis])
            walkers.Max[axis] = extent.Max[axis];
    return walkers;
}

/// As `glm::length(offset) < SightRadius`, though only those within a hair of the rim take a square root.
bool IsInSight(Vec3 offset)
{
    constexpr float Hair = 1e-3f;
    constexpr float SurelyIn = (SightRadius - Hair) * (SightRadius - Hair);
    constexpr float SurelyOut = (SightRadius + Hair) * (SightRadius + Hair);
    const float squared = LengthSquared(offset);
    return squared < SurelyIn || (squared <= SurelyOut && std::sqrt(squared) < SightRadius);
}

/// Without a branch for each side: which walkers are in which building's box follows no pattern that a branch could
/// learn.
bool Holds(const Bounds& box, Vec3 point)
{
    return (box.Min.x <= point.x) & (point.x <= box.Max.x) & (box.Min.y <= point.y) & (point.y <= box.Max.y) &
           (box.Min.z <= point.z) & (point.z <= box.Max.z);
}

} // namespace

void GameCameraManager::OnCreate()
{
    if (const SceneObject* squad = Object().Parent())
        RayDist = glm::distance(Object().Position(), squad->Position());
    buildingMask_ = Physics::LayerMask("Building");
    for (FadeBuilding* building : TransBuildParent->GetComponentsInChildren<FadeBuilding>())
        BuildingArr.emplace_back(building);
}

void GameCameraManager::OnStart()
{
    for (const Handle<FadeBuilding> building : BuildingArr)
    {
        Collider* walls = building->Object().GetComponent<Collider>();
        walls_.push_back({walls, walls ? Flattened(walls->WorldBounds().Center()) : Vec3()});
    }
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
    FindBuildingsInSight(eye, squad);
    if (inSight_.empty())
        return;

    std::size_t undecided = inSight_.size();
    ecs::World::Get().Each<const AgentShape, const ecs::LocalTransform>(
        [&](const AgentShape&, const ecs::LocalTransform& transform) {
            if (undecided == 0 || !IsInSight(Flattened(transform.Position) - Flattened(squad)))
                return;
            const Vec3 walker = transform.Position + WorldUp * ChestHeight;
            for (BuildingInSight& building : inSight_)
                if (!building.HidesAWalker && Holds(building.Walkers, walker))
                {
                    building.HidesAWalker =
                        building.Shape.RayDistance(eye, glm::normalize(walker - eye), glm::distance(eye, walker))
                            .has_value();
                    undecided -= building.HidesAWalker;
                }
        });
    for (const BuildingInSight& building : inSight_)
        if (building.HidesAWalker)
            blocked_.push_back(building.Building);
}

void GameCameraManager::FindBuildingsInSight(Vec3 eye, Vec3 squad)
{
    inSight_.clear();
    for (std::size_t i = 0; i < walls_.size(); ++i)
    {
        const auto& [walls, middle] = walls_[i];
        if (glm::distance(middle, Flattened(squad)) > SightRadius || !walls)
            continue;
        FadeBuilding* building = BuildingArr[i].Get();
        if (std::ranges::find(blocked_, building) == blocked_.end())
            inSight_.push_back({building, walls->WorldShape(), WalkersSeenAcross(eye, walls->WorldBounds())});
    }
}
