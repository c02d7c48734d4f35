#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <cstdint>
#include <vector>

class FadeBuilding;

/// Sits on the camera, and fades the buildings between it and its parent, the squad, or any of the horde near it.
class GameCameraManager : public engine::Behaviour
{
public:
    /// Every building is somewhere below this.
    engine::Handle<engine::SceneObject> TransBuildParent;

    /// Across the grid over the squad's sight, in which the walkers are matched to the buildings that may hide them.
    static constexpr int SightSquares = 16;

private:
    /// The buildings that one pass over the walkers tests, one bit of a mask each.
    static constexpr std::size_t MaskBits = 64;

    /// A building near enough to the squad to hide some of the horde, and where a walker must be for the building to
    /// stand between it and the camera at all.
    struct BuildingInSight
    {
        FadeBuilding* Building;
        engine::Shape Shape;
        engine::Bounds Extent;
        engine::Bounds Walkers;
    };

    /// A building's collider, and the middle of its bounds on the ground, taken once: the buildings stand still.
    struct Walls
    {
        engine::Handle<engine::Collider> Collider;
        engine::Vec3 Middle;
    };

    void OnCreate() override;
    /// Once every object of the scene has its components.
    void OnStart() override;
    void OnUpdate() override;

    const std::vector<FadeBuilding*>& GetBlockedBuildingList();
    /// Adds those near the squad that stand between the camera and a walker of the crowd.
    void AddBuildingsHidingTheHorde();
    /// Those near the squad that the ray passed by.
    void FindBuildingsInSight(engine::Vec3 eye, engine::Vec3 squad);

    /// Measured from the pose in which the camera is authored.
    float RayDist = 0;
    std::vector<engine::Handle<FadeBuilding>> BuildingArr;
    /// Those of each building, in the same order.
    std::vector<Walls> walls_;
    std::vector<BuildingInSight> inSight_;
    /// Where the walkers in sight are looked at.
    std::vector<engine::Vec3> chests_;
    /// For each square of a grid over the squad's sight, a bit for each building of the batch whose shadow may cover
    /// part of it: a walker is tested only against those.
    std::array<std::uint64_t, SightSquares * SightSquares> shadowsInSquare_{};
    std::vector<engine::RayHit> hits_;
    std::vector<FadeBuilding*> blocked_;
    int buildingMask_ = 0;

    BOOST_DESCRIBE_CLASS(GameCameraManager, (), (TransBuildParent), (), ())
};
