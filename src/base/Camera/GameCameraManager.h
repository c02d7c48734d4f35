#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"

#include <vector>

class FadeBuilding;

/// Sits on the camera, and fades the buildings between it and its parent, the squad, or any of the horde near it.
class GameCameraManager : public engine::Behaviour
{
public:
    /// Every building is somewhere below this.
    engine::Handle<engine::SceneObject> TransBuildParent;

private:
    void OnCreate() override;
    void OnUpdate() override;

    const std::vector<FadeBuilding*>& GetBlockedBuildingList();
    /// Adds those near the squad that stand between the camera and a walker of the crowd.
    void AddBuildingsHidingTheHorde();

    /// Measured from the pose in which the camera is authored.
    float RayDist = 0;
    std::vector<engine::Handle<FadeBuilding>> BuildingArr;
    std::vector<engine::Vec3> horde_;
    std::vector<engine::RayHit> hits_;
    std::vector<FadeBuilding*> blocked_;
    int buildingMask_ = 0;

    BOOST_DESCRIBE_CLASS(GameCameraManager, (), (TransBuildParent), (), ())
};
