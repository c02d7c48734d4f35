/*
 * Checks what DrawList::Collect gathers from scene objects and from entities, and in which order.
 * Tests place meshes at distinct depths before a camera, collect, and recognise each draw by its
 * z. The lists are filled afresh by each Collect, so a change to a renderer shows only after the
 * next one. Further tests feed the static meshes to MergedScenery and watch an entity that moves
 * in fixed steps.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/MergedScenery.h"
#include "engine/render/MeshRenderer.h"
#include "support/engine/SceneTest.h"

using namespace engine;
using testing::ElementsAre;

namespace
{

class DrawListTest : public SceneTest
{
protected:
    DrawListTest() { scene.Create("Camera").AddComponent<Camera>(); }

    MeshRenderer& Place(Vec3 position, const Asset<Model>& model)
    {
        SceneObject& object = scene.Create("Mesh");
        object.SetPosition(position);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.Model = model;
        return renderer;
    }

    static std::vector<float> Depths(const std::vector<MeshDraw>& meshes)
    {
        std::vector<float> depths;
        depths.reserve(meshes.size());
        for (const MeshDraw& mesh : meshes)
            depths.push_back(mesh.World[3].z);
        return depths;
    }

    const Asset<Model> zombie = assets.Load<Model>("models/zombies/default.glb");
    ecs::World world;
    DrawList list;
};

TEST_F(DrawListTest, HoldsOnlyWhatIsInViewWithEachModelsInstancesSideBySide)
{
    const Asset<Model> soldier = assets.Load<Model>("models/soldier.glb");
    for (const float depth : {10.0f, 20.0f})
    {
        Place({0, 0, depth}, zombie).ShadowRadius = 1;
        Place({0, 0, depth + 1}, soldier);
    }
    // None of these three may show: one is behind the camera, one far off to the side and one
    // inactive. The first also has a shadow, which must go with it.
    Place({0, 0, -10}, zombie).ShadowRadius = 1;
    Place({50, 0, 30}, zombie);
    Place({0, 0, 40}, zombie).Object().SetActive(false);
    const ecs::Entity pooled = world.Create();
    world.Put(pooled, ecs::LocalTransform{{0, 0, 50}});
    world.Put(pooled, ecs::MeshInstance{zombie});
    // The copy is made while the original is still enabled and stays so when the original is
    // switched off. Hence depth 50 appears once, beside the scene's zombies.
    world.Instantiate(pooled);
    world.SetEnabled(pooled, false);

    list.Collect();
    // Instances of a model must be adjacent, but which model comes first is left open.
    EXPECT_THAT(Depths(list.Opaque), testing::AnyOf(ElementsAre(10, 20, 50, 11, 21), ElementsAre(11, 21, 10, 20, 50)));
    EXPECT_EQ(list.Shadows.size(), 2);
}

TEST_F(DrawListTest, CorpseTakesItsShadowIntoTheGround)
{
    MeshRenderer& corpse = Place({0, 0, 20}, zombie);
    corpse.ShadowRadius = 0.9f;
    const AnimationClip* death = zombie->FindClip("Dead_1");
    // Halfway through the death clip the shadow is still drawn; at the end of the clip it is gone,
    // though the radius is unchanged.
    corpse.Pose.Current = {death, death->Length / 2};
    list.Collect();
    EXPECT_EQ(list.Shadows.size(), 1);

    corpse.Pose.Current.Seconds = death->Length;
    list.Collect();
    EXPECT_TRUE(list.Shadows.empty());
}

TEST_F(DrawListTest, TransparentMeshesGoByQueueThenSortingOrderThenFromFarToNear)
{
    const auto placeGlass = [&](float depth, int queue, int order) {
        MeshRenderer& glass = Place({0, 0, depth}, zombie);
        glass.Tint.A = 0.5f;
        // Each renderer needs a material of its own here: all share one model, and a shared queue
        // would let the last call decide for all four.
        glass.GetMaterial().RenderQueue = queue;
        glass.SortingOrder = order;
    };
    // The later queue puts 50 last despite its lower sorting order. In queue 3000 order 0 goes
    // before order 1, and within order 0 the farther mesh goes first: 30, 20, 40, 50.
    placeGlass(50, 3001, -1);
    placeGlass(40, 3000, 1);
    placeGlass(20, 3000, 0);
    placeGlass(30, 3000, 0);

    list.Collect();
    EXPECT_THAT(Depths(list.Transparent), ElementsAre(30, 20, 40, 50));
}

TEST_F(DrawListTest, FadedBuildingLeavesTheMergedSceneryAndComesBackInItsNewColour)
{
    MeshRenderer& building = Place({0, 0, 20}, zombie);
    building.IsStatic = Place({0, 0, 30}, zombie).IsStatic = true;
    MergedScenery scenery;
    // Sets the colour, collects and returns whether the merged mesh had to be rebuilt. Setting an
    // equal colour again must not count as a change.
    const auto mergeWith = [&](Color color) {
        MaterialPropertyBlock block;
        block.SetColor("_BaseColor", color);
        building.SetPropertyBlock(block);
        list.Collect();
        return scenery.Update(list.Scenery);
    };
    const Mesh& one = zombie->Shape;

    EXPECT_TRUE(mergeWith({}));
    EXPECT_FALSE(mergeWith({}));
    ASSERT_EQ(scenery.Shape().Indices.size(), 2 * one.Indices.size());
    // Merged vertices are in world space, and the last index belongs to the mesh placed second, at
    // z 30.
    EXPECT_EQ(scenery.Shape().Vertices[scenery.Shape().Indices.back()].Position,
              one.Vertices[one.Indices.back()].Position + Vec3(0, 0, 30));

    // At alpha 0.19 the building is drawn with the transparent meshes, so only the other one stays
    // merged.
    EXPECT_TRUE(mergeWith({1, 1, 1, 0.19f}));
    EXPECT_EQ(scenery.Shape().Indices.size(), one.Indices.size());
    EXPECT_THAT(Depths(list.Transparent), ElementsAre(20));

    EXPECT_TRUE(mergeWith({1, 0, 1, 1}));
    // The building is merged first, so the front vertex is its own, with the green taken out by
    // the tint.
    EXPECT_EQ(scenery.Shape().Vertices.front().Color, one.Vertices.front().Color * glm::u8vec3(1, 0, 1));
}

TEST_F(DrawListTest, EntityMovedInFixedStepsIsShownMovingEvenlyAtAnyFrameRate)
{
    struct Walk : ecs::System
    {
        void Update(ecs::World& world) override
        {
            world.Each<ecs::LocalTransform>([&](ecs::LocalTransform& at) { at.Position.z += 6 * world.DeltaTime(); });
        }
    };
    world.AddSystem<ecs::MeshInterpolationSystem>(ecs::SystemGroup::FixedStep);
    world.AddSystem<Walk>(ecs::SystemGroup::FixedStep);
    const ecs::Entity walker = world.Create();
    world.Put(walker, ecs::LocalTransform{{0, 0, 20}});
    world.Put(walker, ecs::MeshInstance{.Model = zombie, .IsInterpolated = true});

    const auto shownAfter = [&](float seconds) {
        world.Update(seconds);
        list.Collect();
        return Depths(list.Opaque).at(0);
    };
    float shown = shownAfter(0.02f);
    for (const float seconds : {0.025f, 0.025f, 0.004f, 0.004f, 0.016f, 0.017f, 0.07f})
    {
        // Here shown takes the new depth and before the old one. However many fixed steps fall
        // into a frame, the mesh must advance by 6 times its duration: 0.15 for 0.025 seconds,
        // 0.024 for 0.004.
        const float before = std::exchange(shown, shownAfter(seconds));
        EXPECT_NEAR(shown - before, 6 * seconds, 1e-4f);
    }
}

} // namespace
