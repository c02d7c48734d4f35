/*
 * Checks that houses turn translucent while they hide the squad or a walker from the camera, and
 * turn solid again afterwards. The fixture lays out a small city in front of a camera that is a
 * child of the squad, so moving the squad moves the camera too. Walkers are entities in the world,
 * and a step must follow a change before Faded can see its effect.
 */
#include "base/Camera/FadeBuilding.h"
#include "base/Camera/GameCameraManager.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/navigation/Agent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "support/engine/SceneTest.h"

using namespace engine;

namespace
{

class BuildingFadeTest : public SceneTest
{
protected:
    BuildingFadeTest()
    {
        // The name must exist before the template is loaded, because the houses refer to their
        // layer by it.
        scene.LayerNames[1] = "Building";
        types.Add<FadeBuilding, GameCameraManager, BoxCollider, MeshRenderer>();
        files.Write("house.json", R"({
            "Layer": "Building", "Components": {"BoxCollider": {}, "FadeBuilding": {}, "MeshRenderer": {}},
            "Children": [{"Name": "Roof", "Components": {"MeshRenderer": {"Model": "models/soldier.glb"}}}]})");
        // The camera at z = -10 looks at the squad at the origin. Near and Far stand on that line,
        // Beside is 5 to the right, Beyond is behind the squad, and OffLayer is on the line but in
        // another layer.
        Load(R"({"Name": "City", "Children": [
                  {"Name": "Near", "Template": "house.json", "Position": [0, 0, -2]},
                  {"Name": "Far", "Template": "house.json", "Position": [0, 0, -6]},
                  {"Name": "Beside", "Template": "house.json", "Position": [5, 0, -6]},
                  {"Name": "Beyond", "Template": "house.json", "Position": [0, 0, 2]},
                  {"Name": "OffLayer", "Template": "house.json", "Position": [0, 0, -4], "Layer": "Default"}]},
                {"Name": "Squad", "Children": [
                  {"Position": [0, 0, -10], "Components": {"GameCameraManager": {"TransBuildParent": "/City"}}}]})");
    }

    std::vector<std::string> Faded() const
    {
        std::vector<std::string> names;
        // The names come out in the city's child order, not by distance. A roof alpha below 1 is
        // what counts as faded.
        for (SceneObject* house : scene.FindObject("City")->Children())
            if (house->Find("Roof")->GetComponent<MeshRenderer>()->BaseColor().A < 1)
                names.push_back(house->Name);
        return names;
    }

    ecs::World world;
};

} // namespace

TEST_F(BuildingFadeTest, BuildingsFadeForAsLongAsTheyStandBetweenTheCameraAndTheSquad)
{
    Step();
    EXPECT_THAT(Faded(), testing::ElementsAre("Near", "Far"));
    // The house's own renderer was loaded without a model, and it must be given no colour override
    // when the roof fades.
    const auto& empty = *scene.FindObject("Near")->GetComponent<MeshRenderer>();
    EXPECT_FALSE(empty.PropertyBlock().GetColor(MaterialPropertyBlock::BaseColor));

    scene.FindObject("Squad")->SetPosition({5, 0, 0});
    Step();
    EXPECT_THAT(Faded(), testing::ElementsAre("Beside"));
}

TEST_F(BuildingFadeTest, ABuildingAlsoFadesWhileItHidesAWalkerOfTheCrowd)
{
    // Its chest is in line with the camera and the house beside.
    const ecs::Entity walker = world.Create();
    world.Put(walker, AgentShape{});
    // The line from (0, 0, -10) to a chest at (10, 0, -2) passes (5, 0, -6) halfway, the middle of
    // that house.
    world.Put(walker, ecs::LocalTransform{.Position = {10, -1.4f, -2}});
    Step();
    EXPECT_THAT(Faded(), testing::ElementsAre("Near", "Far", "Beside"));

    world.Destroy(walker);
    Step();
    EXPECT_THAT(Faded(), testing::ElementsAre("Near", "Far"));
}

TEST_F(BuildingFadeTest, SeenFromAboveABuildingHidesTheWalkersInItsRoofsShadowAndNoFarther)
{
    // From this low over the roof of the house beside, its shadow falls on chests out to z = -4, 1.5 past its back
    // wall; the camera's own ray passes over every roof.
    scene.FindObject("Squad")->Children()[0]->SetPosition({5, 2, -10});
    const ecs::Entity walker = world.Create();
    world.Put(walker, AgentShape{});
    // The ray over the roof's back edge, at y = 0.5 and z = -5.5, falls 1.5 in 4.5 units. It
    // therefore meets chest height 0 after 6 units, at z = -4, between the two positions tried.
    for (const auto& [z, faded] : {std::pair{-4.3f, std::vector<std::string>{"Beside"}}, {-3.8f, {}}})
    {
        world.Put(walker, ecs::LocalTransform{.Position = {5, -1.4f, z}});
        Step();
        EXPECT_EQ(Faded(), faded) << "with the walker at z = " << z;
    }
}
