/*
 * Bakes battle scenes from JSON into a scene file, streams that file into a world and compares the
 * entities that arrive with what the JSON said. BakeArena writes and bakes the test scene; Stream
 * then requests the file and updates the world once. Trouble shows in three ways: a group that
 * cannot spawn throws in the bake, a doubtful one is logged there, and a damaged file throws while
 * streaming. The battle's own scene is baked and streamed too, and its spawn areas are checked
 * against the navigation mesh.
 */
#include "game/ECS_Authoring/BattleBake.h"
#include "engine/ecs/SceneStreaming.h"
#include "engine/ecs/Transform.h"
#include "engine/navigation/Agent.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MeshInstance.h"
#include "framework/ECS_Sample/Scripts/Sample_RotateAuthoring.h"
#include "game/ECS_ComponentData/BattleSceneFormat.h"
#include "game/ECS_ComponentData/EffectComponentData.h"
#include "game/ECS_ComponentData/GameManagerComponentData.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"
#include "game/ECS_ComponentData/SpawnGroupComponentData.h"
#include "support/engine/SceneTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

/// A last spawn group with its cubes and templates. The parameters are what the tests vary.
constexpr std::string_view Arena = R"({
  "Parameters": {
    "Boss": "../Templates/Boss",
    "Kinds": [{"ZombiePrefab": "../Templates/Runner", "StatType": "SPEED", "CreateRate": 1,
               "ZombieHP": 30, "ZombieATK": 4, "ZombieSpeed": 5}],
    "Areas": [{"CreatePoint": "../Cubes/Create", "WayPoint": "../Cubes/Way"}],
    "LastAreas": ["../Cubes/Way"], "CreateRotation": [0, 0, 0], "WayRotation": [0, 0, 0], "WayScale": [2, 1, 8]
  },
  "Children": [
    {"Name": "Templates", "Components": {"EntityTemplates": {}}, "Children": [
      {"Name": "Runner", "Template": "templates/zombies/speed.json"}, {"Name": "Boss"}]},
    {"Name": "Cubes", "Position": [100, 0, 0], "Scale": 3, "Children": [
      {"Name": "Create", "Position": [1, 0, 2], "Scale": [4, 1, 6], "Rotation": "$CreateRotation"},
      {"Name": "Way", "Scale": "$WayScale", "Rotation": "$WayRotation"}]},
    {"Name": "Group", "Components": {"LastSpawnInfoAuthoring": {
      "SpawnGroupLevel": 7,
      "BossData": {"BossPrefab": "$Boss", "StatType": "BOSS", "ZombieHP": 900, "ZombieATK": 40, "ZombieSpeed": 3,
                   "ApearOrder": 2},
      "ZombieData": "$Kinds", "MovePointData": "$Areas", "LastMoveData": "$LastAreas"}}}
  ]})";

class BattleBakeTest : public SceneTest
{
protected:
    BattleBakeTest()
    {
        world.AddSystem<ecs::SceneStreamingSystem>(ecs::SystemGroup::Initialization, BattleSceneFormat());
    }

    /// As the build bakes: with the battle's sources, which are not copied beside the game.
    Assets bakeAssets{{files.Path(), BuiltAssetDirectory(), AuthoredAssetDirectory()}};

    // Writes both sources afresh and bakes over the last arena.scene, so a test may call it
    // repeatedly. The given text becomes the object's Parameters and replaces Arena's values key
    // by key; an empty one leaves them all as they are.
    void BakeArena(const std::string& parameters = "")
    {
        files.Write("arena.json", Arena);
        files.Write("battle.json", R"({"Objects": [{"Name": "Arena", "Template": "arena.json", "Parameters": {)" +
                                       parameters + "}}]}");
        BakeBattleScene("battle.json", files.Path() / "arena.scene");
    }

    void Stream(const std::string& path)
    {
        const ecs::Entity request = ecs::RequestScene(world, path);
        EXPECT_FALSE(ecs::IsSceneLoaded(world, request));
        world.Update(FrameSeconds);
        EXPECT_TRUE(ecs::IsSceneLoaded(world, request));
    }

    // Each entry is written with a comma before it, and substr(1) drops the first comma. At least
    // one share is needed: on an empty text substr(1) throws. The kinds share the Runner template
    // and differ only in CreateRate.
    static std::string KindsWithShares(const std::vector<std::string>& shares)
    {
        std::string kinds;
        for (const std::string& share : shares)
            kinds += R"(,{"ZombiePrefab": "../Templates/Runner", "CreateRate": )" + share + "}";
        return "\"Kinds\": [" + kinds.substr(1) + "]";
    }

    ecs::World world;
};

TEST_F(BattleBakeTest, ASpawnGroupStreamsInWithItsKindsAreasAndTemplates)
{
    BakeArena();
    // Entities that are there already shift the numbers of the streamed ones.
    world.Create();
    // The living entity before this one and the number freed here keep the file's own numbering
    // from matching the world's, so a reference taken over untranslated would name the wrong
    // entity.
    world.Destroy(world.Create());
    Stream("arena.scene");

    const ecs::Entity group = world.First<SpawnGroupTag>();
    EXPECT_EQ(world.Require<SpawnGroupComponent>(group).SpawnGroupLevel, 7);
    EXPECT_EQ(world.Require<SpawnGroupComponent>(group).ThisGroupEntity, group);
    const auto& boss = world.Require<BossEntityComponent>(group);
    EXPECT_TRUE(world.IsTemplate(boss.EntityPrefab));
    EXPECT_EQ(std::tie(boss.StatType, boss.BossHP, boss.BossATK, boss.BossSpeed, boss.ApearOrder),
              std::tuple(ZombieType::BOSS, 900, 40, 3, 2));
    const ZombieEntityBuffer kind = world.Require<ecs::Buffer<ZombieEntityBuffer>>(group).at(0);
    EXPECT_EQ(std::tie(kind.StatType, kind.ZombieHP, kind.ZombieATK, kind.ZombieSpeed),
              std::tuple(ZombieType::SPEED, 30, 4, 5));

    // The place is the cube's in the world, the size its own scale alone.
    const PathDataBuffer area = world.Require<ecs::Buffer<PathDataBuffer>>(group).at(0);
    // Cubes stands at 100 with scale 3, and Create at (1, 0, 2) within it: 100 + 3 * 1 = 103 and 3
    // * 2 = 6.
    EXPECT_EQ(area.CreatePosition, Vec3(103, 0, 6));
    // Half of Create's own scale (4, 1, 6), with the height left out. If the parent's 3 took part,
    // x would be 6.
    EXPECT_EQ(area.CreateRandomRange, Vec3(2, 0, 3));
    EXPECT_EQ(world.Require<ecs::Buffer<LastSectorPathDataBuffer>>(group).at(0).CreateRandomRange, Vec3(1, 0, 4));

    // Templates are left out of queries, so a baked zombie counts only once it is instantiated.
    EXPECT_EQ(world.Count<AgentBody>(), 0);
    const ecs::Entity runner = world.Instantiate(kind.EntityPrefab);
    EXPECT_TRUE(world.Require<AgentBody>(runner).IsStopped);
    EXPECT_LT(world.Require<EntityCollider>(runner).LocalShape.Radius, world.Require<AgentShape>(runner).Radius);
    EXPECT_EQ(world.Require<ecs::MeshInstance>(runner).Model, bakeAssets.Load<Model>("models/zombies/speed.glb"));
    EXPECT_FALSE(world.Has<ecs::Parent>(runner));
}

TEST_F(BattleBakeTest, DoubtfulSharesAndCubesAreLoggedAndBakedAnyway)
{
    // The three texts say that in group 7, which is Arena's SpawnGroupLevel, the create point cube
    // is rotated, the way point cube is rotated, or a cube's scale is not above 0.
    const std::string create = "7 Group에 Create Point 큐브가 회전되어있습니다.";
    const std::string way = "7 Group에 WayPoint 큐브가 회전되어있습니다.";
    const std::string scale = "7 Group에 모든 큐브의 Scale은 0보다 커야합니다.";
    // Shares are summed as floats: 0.3 + 0.3 + 0.4 gives exactly 1, while ten times 0.1 ends at
    // 1.0000001 and is logged. The Way cube serves both as way point and as last area, yet each
    // complaint comes once.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {KindsWithShares({"0.3", "0.3", "0.4"}), {}},
        {KindsWithShares(std::vector<std::string>(10, "0.1")),
         {"7 Group에 Rate합은 1이 되어야합니다.\n현재 합 1.0000001 입니다."}},
        {R"("CreateRotation": [0, 30, 0], "WayScale": [0, 0, 1])", {create, scale}},
        {R"("WayRotation": [0, 0, 1])", {way}},
    };
    for (const auto& [parameters, errors] : cases)
    {
        BakeArena(parameters);
        EXPECT_EQ(TestLog::Get().TakeErrors(), errors) << parameters;
        Stream("arena.scene");
    }

    // Each case streamed one more group into the same world: a logged error must not cost the
    // group.
    EXPECT_EQ(world.Count<ecs::Buffer<PathDataBuffer>>(), std::ssize(cases));
}

TEST_F(BattleBakeTest, AGroupThatCouldNotSpawnFailsTheBakeWithItsPath)
{
    // Each case overrides one parameter of Arena and leaves the others, so the error must name the
    // field that this one value feeds. "../Templates/Nobody", for example, leads from Group to a
    // child that is not there.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("Boss": "../Templates/Nobody")", "BossPrefab"},
        {R"("Kinds": [{"CreateRate": 1}])", "ZombiePrefab"},
        {R"("Kinds": [])", "ZombieData"},
        {R"("Areas": [])", "MovePointData"},
        {R"("Areas": [{"CreatePoint": "../Cubes/Create"}])", "WayPoint"},
        {R"("LastAreas": [])", "LastMoveData"},
    };
    for (const auto& failure : cases)
        EXPECT_THAT([&] { BakeArena(failure.first); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("/Arena/Group"), HasSubstr(failure.second))));
}

TEST_F(BattleBakeTest, ADamagedFileIsRefusedByName)
{
    BakeArena();
    const std::string whole = files.Read("arena.scene");
    std::string flipped = whole;
    // One changed bit leaves the length and the beginning intact, so it takes a check over the
    // content to notice it.
    flipped[whole.size() - 40] ^= 1;

    for (const std::string& damaged : {flipped, whole.substr(0, whole.size() / 2), std::string()})
    {
        files.Write("arena.scene", damaged);
        EXPECT_THAT([&] { Stream("arena.scene"); },
                    ThrowsMessage<DataError>(HasSubstr("arena.scene: the file is damaged")));
    }
    // The file is refused as a whole: no group may remain from a part that could be read.
    EXPECT_EQ(world.Count<SpawnGroupTag>(), 0);
}

TEST_F(BattleBakeTest, TheGamesSceneBakesWithoutComplaintAndIsWiredUp)
{
    BakeBattleScene("scenes/battle.json", files.Path() / "fresh.scene");
    Stream("fresh.scene");

    const ecs::Entity manager = world.First<GameFlowData>();
    const auto& tuning = world.Require<GameManagerDataComponent>(manager);
    EXPECT_EQ(tuning.PlayerTakeDamageCoolTime, -1);
    for (const ecs::Entity shot : {tuning.BulletGun, tuning.ExplosionGun_Shape, tuning.ExplosionLauncher_Shape})
        EXPECT_TRUE(world.IsTemplate(shot) && world.Require<EntityCollider>(shot).IsTrigger);
    EXPECT_EQ(world.Require<RandomComponent>(manager).random.State, 270369);

    std::vector<int> soldiers;
    world.Each<UnitControlComponent>([&](const UnitControlComponent& control) {
        soldiers.push_back(control.UnitIndex);
        // Unit, Radar and FlameTrigger are references between entities. Following them and finding
        // the expected partner there shows that they were translated on the way in.
        EXPECT_EQ(world.Require<UnitActionComponent>(control.Unit).UnitIndex, control.UnitIndex);
        EXPECT_EQ(world.Require<UnitActionComponent>(control.Unit).CurrentEntity, control.Unit);
        EXPECT_EQ(world.Require<UnitRadarComponent>(control.Radar).PlayerUnit, control.Unit);
        EXPECT_EQ(world.Require<ecs::Parent>(control.Unit).Value, world.First<PlayerGroupComponent>());
        EXPECT_EQ(world.Require<ecs::Parent>(control.Radar).Value, control.Unit);
        EXPECT_TRUE(world.Has<FlameThrowerTag>(control.FlameTrigger));
        EXPECT_FALSE(world.Has<ecs::Parent>(control.FlameTrigger));
    });
    EXPECT_THAT(soldiers, ElementsAre(0, 1, 2, 3));
    world.Each<EffectPoolingTargetComponent>(
        [](ecs::Entity entity, const EffectPoolingTargetComponent& ready) { EXPECT_EQ(ready.CurrentEntity, entity); });
}

TEST_F(BattleBakeTest, AWayLeadsToTheStartFromEveryCornerOfEverySpawnArea)
{
    Stream("baked/battle.scene");
    const NavigationMesh mesh = NavigationMesh::Load("baked/city.navigation");
    const auto expectWayFrom = [&](const PathDataBuffer& area) {
        for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)})
        {
            // The corners are those of the rectangle round the area's centre: (103, 0, 6) with a
            // range of (2, 0, 3) gives x 101 and 105, z 3 and 9. An empty path means that no way
            // exists.
            const Vec3 place = area.CreatePosition + area.CreateRandomRange * corner;
            EXPECT_FALSE(mesh.FindPath(place, {}).empty()) << place.x << ", " << place.z;
        }
    };

    EXPECT_EQ(world.Count<ecs::Buffer<PathDataBuffer>>(), LastSectorLevel);
    world.Each<ecs::Buffer<PathDataBuffer>>(
        [&](const ecs::Buffer<PathDataBuffer>& areas) { std::ranges::for_each(areas, expectWayFrom); });
    std::ranges::for_each(*world.Singleton<ecs::Buffer<LastSectorPathDataBuffer>>(), expectWayFrom);
}

TEST_F(BattleBakeTest, TheSampleBakerCopiesItsSpeed)
{
    // Bakes straight into the world, without a scene file between. The baker must be added before
    // BakeScene, or the authoring component would go unbaked.
    ecs::SceneBaking baking(world);
    baking.Add<Sample_RotateBaker>();
    Load(R"({"Components": {"Sample_RotateAuthoring": {"RotateSpeed": 45}}})");

    baking.BakeScene();

    EXPECT_EQ(world.Singleton<Sample_RotateComponent>()->RotateSpeed, 45);
}

} // namespace
