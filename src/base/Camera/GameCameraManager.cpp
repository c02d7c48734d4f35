#include "base/Camera/GameCameraManager.h"

#include "base/Camera/FadeBuilding.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/navigation/Agent.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <bit>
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

/// Where on the ground a walker whose chest is at `lowestChest` or higher may be hidden from `eye` by a building in
/// `extent`. Seen from above the roof, a building hides only its own shadow from a lamp at the eye: a
/// walker farther out than the roof's outline stretched from the eye is seen over the roof. The outline is stretched
/// the most for the lowest chest; it is widened by a margin far larger than the reach by which a ray grazes a shape,
/// so that every walker that the ray test would take as hidden is inside.
Bounds ShadowOnTheGround(Vec3 eye, Bounds extent, float lowestChest)
{
    constexpr float Margin = 0.05f;
    constexpr float Endless = std::numeric_limits<float>::infinity();
    extent.Min -= Margin;
    extent.Max += Margin;
    Bounds shadow{Vec3(-Endless), Vec3(Endless)};
    // Nothing on the ground is out of the reach of a roof as high as the eye.
    const float roofBelowEye = eye.y - extent.Max.y;
    if (roofBelowEye <= 0)
        return shadow;
    const float stretch = std::max(1.0f, (eye.y - lowestChest) / roofBelowEye);
    for (const int axis : {0, 2})
    {
        const float nearer = std::min(extent.Min[axis], eye[axis] + (extent.Min[axis] - eye[axis]) * stretch);
        const float farther = std::max(extent.Max[axis], eye[axis] + (extent.Max[axis] - eye[axis]) * stretch);
        shadow.Min[axis] = nearer;
        shadow.Max[axis] = farther;
    }
    return shadow;
}

/// The square of the grid laid over the squad's sight from `corner` that holds `place`; one at the rim for a place
/// beyond it.
glm::ivec2 SightSquareOf(Vec2 corner, Vec2 place)
{
    constexpr float SquareSize = 2 * SightRadius / GameCameraManager::SightSquares;
    const Vec2 square = glm::clamp((place - corner) * (1 / SquareSize), 0.0f, GameCameraManager::SightSquares - 1.0f);
    return glm::ivec2(square);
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

    chests_.clear();
    float lowestChest = std::numeric_limits<float>::infinity();
    ecs::World::Get().Each<const AgentShape, const ecs::LocalTransform>(
        [&](const AgentShape&, const ecs::LocalTransform& transform) {
            if (!IsInSight(Flattened(transform.Position) - Flattened(squad)))
                return;
            chests_.push_back(transform.Position + WorldUp * ChestHeight);
            lowestChest = std::min(lowestChest, chests_.back().y);
        });
    if (chests_.empty())
        return;

    // The buildings in batches of as many as a mask has bits: few stand within sight, so nearly always one batch.
    const Vec2 corner = Vec2(squad.x, squad.z) - SightRadius;
    for (std::size_t first = 0; first < inSight_.size(); first += MaskBits)
    {
        const std::size_t count = std::min(inSight_.size() - first, MaskBits);
        std::ranges::fill(shadowsInSquare_, 0);
        for (std::size_t i = 0; i < count; ++i)
        {
            const Bounds shadow = ShadowOnTheGround(eye, inSight_[first + i].Extent, lowestChest);
            const glm::ivec2 low = SightSquareOf(corner, Vec2(shadow.Min.x, shadow.Min.z));
            const glm::ivec2 high = SightSquareOf(corner, Vec2(shadow.Max.x, shadow.Max.z));
            for (int row = low.y; row <= high.y; ++row)
                for (int column = low.x; column <= high.x; ++column)
                    shadowsInSquare_[row * SightSquares + column] |= std::uint64_t{1} << i;
        }

        std::uint64_t undecided = count == MaskBits ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        for (const Vec3& chest : chests_)
        {
            const glm::ivec2 square = SightSquareOf(corner, Vec2(chest.x, chest.z));
            for (std::uint64_t shadows = shadowsInSquare_[square.y * SightSquares + square.x] & undecided; shadows != 0;
                 shadows &= shadows - 1)
            {
                const int i = std::countr_zero(shadows);
                const BuildingInSight& building = inSight_[first + i];
                if (Holds(building.Walkers, chest) &&
                    building.Shape.RayDistance(eye, glm::normalize(chest - eye), glm::distance(eye, chest)))
                    undecided &= ~(std::uint64_t{1} << i);
            }
            if (undecided == 0)
                break;
        }

        for (std::size_t i = 0; i < count; ++i)
            if ((undecided >> i & 1) == 0)
                blocked_.push_back(inSight_[first + i].Building);
    }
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
        {
            const Bounds extent = walls->WorldBounds();
            inSight_.push_back({building, walls->WorldShape(), extent, WalkersSeenAcross(eye, extent)});
        }
    }
}
