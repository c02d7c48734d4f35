#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/navigation/Agent.h"
#include "engine/navigation/NavigationMover.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/scene/Scene.h"
#include "game/ECS_ComponentData/GameManagerComponentData.h"
#include "game/ECS_ComponentData/SpawnGroupComponentData.h"
#include "game/ECS_System/ZombieSpawnerSystem.h"
#include "game/scene/FieldItemController.h"
#include "game/scene/GameManager.h"
#include "game/scene/GateController.h"
#include "game/scene/ItemSpwanPoint.h"
#include "game/scene/PlayerController.h"
#include "support/game/Battlefield.h"
#include "support/game/HeadlessGame.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace
{

/// Far enough from a gate to be clear of its obstacle and its trigger.
constexpr float GateClearance = 3;

/// The whole-numbered places (x, z) of a stretch of the city.
class Region
{
public:
    /// False if it was there already.
    bool Add(Vec3 place) { return places_.insert(Key(place)).second; }
    bool Contains(Vec3 place) const { return places_.contains(Key(place)); }

private:
    static std::pair<int, int> Key(Vec3 place) { return {RoundToInt(place.x), RoundToInt(place.z)}; }

    std::set<std::pair<int, int>> places_;
};

std::string Describe(Vec3 place)
{
    return fmt::format("({:.1f}, {:.1f})", place.x, place.z);
}

class CityTest : public testing::Test
{
protected:
    void SetUp() override
    {
        game.Launch();
        ASSERT_TRUE(game.RunUntil([] { return Manager().CurrentSectorData != nullptr; }, 10));
        ASSERT_EQ(Manager().SectorGates.size(), LastSectorLevel);
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static SceneObject& Squad() { return PlayerController::Instance()->Object(); }
    static NavigationMover& Mover() { return *PlayerController::Instance()->PlayerAgent; }
    static SceneObject& GateInto(int sector) { return Manager().SectorGates[sector - 1]->Object(); }

    /// Negative distances lie before the gate.
    static Vec3 PastGate(int sector, float distance)
    {
        return GateInto(sector).Position() + GateInto(sector).Forward() * distance;
    }

    /// Everywhere that the squad can walk to in a sector while the gates are closed, but for the first, which never is.
    static Region Explore(int sector)
    {
        for (const auto& gate : Manager().SectorGates)
            gate->OnGateSetting(gate == Manager().SectorGates.front());

        Region region;
        std::vector<Vec3> open{glm::round(PastGate(sector, GateClearance))};
        while (!open.empty())
        {
            const Vec3 from = open.back();
            open.pop_back();
            for (const Vec3& step : {WorldRight, -WorldRight, WorldForward, -WorldForward})
            {
                Squad().SetPosition(from);
                Mover().Move(step);
                if (glm::length(Flattened(Squad().Position() - from - step)) < 0.05f && region.Add(from + step))
                    open.push_back(from + step);
            }
        }
        return region;
    }

    /// Takes the shortest way, and then stands until any turn of the camera is over.
    void WalkTo(Vec3 destination)
    {
        constexpr float Stride = 0.45f;
        game.FrameSeconds = 0.05f;
        for (const Vec3& corner : NavigationSurface::ActiveMesh()->FindPath(Squad().Position(), destination))
            for (int left = FloorToInt(glm::distance(Squad().Position(), corner) / Stride) + 1; left > 0; --left)
            {
                Mover().Move((corner - Squad().Position()) / static_cast<float>(left));
                game.Step();
            }
        game.Run(2);
        EXPECT_LT(glm::distance(Squad().Position(), destination), 0.5f) << "stuck at " << Describe(Squad().Position());
    }

    HeadlessGame game;
};

ecs::Entity WidestKindOfZombie()
{
    ecs::World& world = ecs::World::Get();
    return std::ranges::max(world.AllEntities(), {}, [&](ecs::Entity entity) {
        const AgentShape* shape = world.Find<AgentShape>(entity);
        return shape ? shape->Radius : 0;
    });
}

float WalkingDistance(Vec3 from, Vec3 to)
{
    float distance = 0;
    for (const Vec3& corner : NavigationSurface::ActiveMesh()->FindPath(from, to))
        distance += glm::distance(std::exchange(from, corner), corner);
    return distance;
}

template <class Area>
void ExpectAreasIn(const Region& region, int sector)
{
    int areaCount = 0;
    ecs::World::Get().Each<SpawnGroupComponent, ecs::Buffer<Area>>(
        [&](const SpawnGroupComponent& group, const ecs::Buffer<Area>& areas) {
            if (group.SpawnGroupLevel != sector)
                return;
            for (const Area& area : areas)
            {
                ++areaCount;
                const Vec3 low = glm::ceil(area.CreatePosition - area.CreateRandomRange);
                const Vec3 high = area.CreatePosition + area.CreateRandomRange;
                for (Vec3 place = low; place.z <= high.z; ++place.z)
                    for (place.x = low.x; place.x <= high.x; ++place.x)
                        ASSERT_TRUE(region.Contains(place)) << "spawn area over " << Describe(place);
            }
        });
    EXPECT_GT(areaCount, 0);
}

TEST_F(CityTest, EveryPickupAndSpawnAreaCanBeWalkedToWithinItsSector)
{
    for (int sector = 1; sector <= LastSectorLevel; ++sector)
    {
        SceneObject& contents = *Scene::Get().FindObject(fmt::format("/City/Sectors/Sector{}", sector));
        SCOPED_TRACE(contents.Name);
        const Region region = Explore(sector);

        const auto dropPoints = contents.GetComponentsInChildren<ItemSpwanPoint>();
        EXPECT_FALSE(dropPoints.empty());
        for (const ItemSpwanPoint* point : dropPoints)
            EXPECT_TRUE(region.Contains(point->GetPosition())) << "drop point at " << Describe(point->GetPosition());

        const auto purchasePoints = contents.GetComponentsInChildren<FieldItemController>();
        ASSERT_EQ(purchasePoints.size(), 1);
        EXPECT_EQ(purchasePoints[0]->SectorNumber, sector);
        EXPECT_TRUE(region.Contains(purchasePoints[0]->Object().Position()));

        ExpectAreasIn<PathDataBuffer>(region, sector);
        if (sector == LastSectorLevel)
            ExpectAreasIn<LastSectorPathDataBuffer>(region, sector);
    }
}

TEST_F(CityTest, NeitherACommonZombieNorTheWidestSticksAtACorner)
{
    constexpr float Speed = 4;
    constexpr float Near = 4.5f;
    constexpr std::size_t PointStride = 7;
    const auto points = Scene::Get().FindObject("/City/Sectors")->GetComponentsInChildren<ItemSpwanPoint>();
    // In the lobby the squad does not tell the zombies where it is, so the test can.
    game.FrameSeconds = 0.1f;

    for (const ecs::Entity kind : {ecs::Entity(), WidestKindOfZombie()})
    {
        Battlefield::Clear();
        const ecs::Entity zombie = Battlefield::Place({.Speed = Speed, .Template = kind});
        const auto place = [&] { return ecs::World::Get().Require<ecs::LocalTransform>(zombie).Position; };
        for (std::size_t i = 0; i < points.size(); i += PointStride)
        {
            const Vec3 goal = points[i]->GetPosition();
            ecs::World::Get().Singleton<PlayerGroupComponent>()->CurrPosition = goal;
            const float seconds = 1 + 1.3f * WalkingDistance(place(), goal) / Speed;
            EXPECT_TRUE(game.RunUntil([&] { return glm::distance(place(), goal) < Near; }, seconds))
                << "at " << Describe(place()) << " on the way to " << Describe(goal) << (kind ? ", the widest" : "");
        }
    }
}

TEST_F(CityTest, ClosedGateCannotBeWalkedRound)
{
    for (int sector = 1; sector < LastSectorLevel; ++sector)
    {
        const Region region = Explore(sector);
        EXPECT_TRUE(region.Contains(PastGate(sector + 1, -GateClearance))) << "sector " << sector;
        EXPECT_FALSE(region.Contains(PastGate(sector + 1, GateClearance))) << "sector " << sector;
    }
}

TEST_F(CityTest, GatesNoticeTheSquadAndTheCameraFollowsTheRouteThereAndBack)
{
    const auto expectFacingThroughGate = [](int sector) {
        EXPECT_GT(glm::dot(Squad().Forward(), GateInto(sector).Forward()), 0.999f) << "gate into sector " << sector;
    };

    Manager().OnInGameSetting();
    ecs::World::Get().FindSystem<ZombieSpawnerSystem>()->Enabled = false;

    for (int sector = 2; sector <= LastSectorLevel; ++sector)
    {
        Manager().SectorSetting(sector);
        const GameFlowData& flow = ecs::World::Get().Require<GameFlowData>(Manager().ECS_GameManagerEntity);
        WalkTo(PastGate(sector, -GateClearance));
        EXPECT_FALSE(flow.IsEnterPlayerInSector) << "sector " << sector;
        WalkTo(PastGate(sector, GateClearance));
        EXPECT_TRUE(flow.IsEnterPlayerInSector) << "sector " << sector;
        expectFacingThroughGate(sector);
    }

    WalkTo(PastGate(LastSectorLevel, 40));
    EXPECT_NEAR(Squad().EulerAngles().y, 30, 0.1f) << "the stadium is seen at a slant";

    for (int sector = LastSectorLevel; sector >= 1; --sector)
    {
        WalkTo(PastGate(sector, 0));
        expectFacingThroughGate(sector);
    }
}

} // namespace
