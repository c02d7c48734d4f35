/*
 * Tries the scene helpers on small hierarchies loaded from JSON: layer masks, parents and paths,
 * render queues, animations, the main camera, angles and free spawn directions. The fixture
 * registers the component types first so that Load can build them by name. Random draws are
 * dictated where a result depends on them, and positions are compared with a small tolerance.
 */
#include "app/Registration.h"
#include "base/Utility/GameUtility_Scene.h"
#include "base/Utility/GameUtility_Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "support/engine/SceneTest.h"

using namespace engine;
using namespace GameUtility;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

namespace
{

/// Declared before the scene, which goes first.
struct WithScreen
{
    Screen screen;
};

class GameUtilitySceneTest : protected WithScreen, public SceneTest
{
protected:
    GameUtilitySceneTest() { RegisterSceneVocabulary(types, scene); }

    // Paths start at the first root, so "." is that root itself and a leading slash reaches the
    // other roots. At least one object must be loaded.
    SceneObject* At(std::string_view path) { return scene.Roots().front()->Find(path); }
};

MATCHER_P(IsAt, expected, testing::PrintToString(std::tuple(expected.x, expected.y, expected.z)))
{
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 1e-3f;
}

} // namespace

TEST_F(GameUtilitySceneTest, WorksOnLayerMasks)
{
    // 5 holds layers 0 and 2. All the layers listed must be in the mask, and an empty list counts
    // as not contained.
    EXPECT_TRUE(Contains(5, {0, 2}));
    EXPECT_FALSE(Contains(5, {0, 1}) || Contains(5, {}));
    int mask = 7;
    // Layer 33 wraps around to bit 1, so 7 loses bits 0 and 1 and keeps 4. When masks are
    // combined, 20 and 99 add nothing and leave just bit 1.
    Remove(mask, {0, 33});
    EXPECT_EQ(mask, 4);
    EXPECT_EQ(CombinationLayer({1, 20, 99}), 2);
}

TEST_F(GameUtilitySceneTest, WalksAndChangesTheHierarchy)
{
    Load(R"({"Name": "Root", "Children": [
        {"Name": "A", "Active": false, "Children": [{"Name": "Twin", "Position": [1, 2, 3]}]},
        {"Name": "Twin", "Position": [9, 9, 9], "Components": {"Billboard": {}}}]})");
    SceneObject& root = *At("/Root");
    // The search by name goes down into the inactive A first, while the path lookup returns the
    // active Twin directly below the root.
    const Handle<SceneObject> deep = FindChild(root, "Twin");
    SceneObject* shallow = GetGameObjectFromPath("Twin");
    EXPECT_EQ(GetPathFromGameObject(*deep), "/Root/A/Twin");
    EXPECT_EQ(GetPathFromGameObject(*shallow), "/Root/Twin");
    EXPECT_TRUE(IsDirectLine(deep, &root) && IsDirectLine(deep, deep));
    EXPECT_FALSE(IsDirectLine(deep, shallow) || IsDirectLine(nullptr, nullptr));

    SetLayer(&root, 4);
    EXPECT_EQ(deep->Layer, 4);
    SetParentActive(deep, true);
    EXPECT_TRUE(deep->IsActiveInHierarchy());
    Component* script = shallow->Components().front().get();
    SetActive(script, false);
    EXPECT_FALSE(IsActiveAndEnabled(script));

    // The child keeps its local position under the new parent: 9 + 1, 9 + 2 and 9 + 3. Copying the
    // parent's local 9s into it then gives 9 + 9 = 18.
    AddChild(deep, shallow);
    EXPECT_THAT(deep->Position(), IsAt(Vec3(10, 11, 12)));
    CopyTransform(shallow, deep);
    EXPECT_THAT(deep->Position(), IsAt(Vec3(18)));
    DestroyImmediateChildren(root);
    // The moved object hangs below one of the destroyed children, so its handle is empty as well.
    EXPECT_TRUE(root.Children().empty() && !deep);
}

TEST_F(GameUtilitySceneTest, MovesRenderersIntoAQueue)
{
    Load(R"({"Components": {"MeshRenderer": {}}, "Children": [
        {"Components": {"MeshRenderer": {}}}, {"Components": {"MeshRenderer": {"SortingOrder": 5}}}]})");
    const std::vector<MeshRenderer*> renderers = scene.FindAll<MeshRenderer>();
    renderers[1]->GetMaterial().RenderQueue += 2;
    // The second renderer starts 2 above the first and ends 2 below it, at 98. The third has its
    // sorting order of 5 moved into the queue, 100 + 5, and is left with order 0.
    SetRenderInfo(At("."), 100);
    std::vector<int> queues;
    queues.reserve(renderers.size());
    for (const MeshRenderer* renderer : renderers)
        queues.push_back(renderer->GetMaterial().RenderQueue);
    EXPECT_THAT(queues, ElementsAre(100, 98, 105));
    EXPECT_EQ(renderers[2]->SortingOrder, 0);
}

TEST_F(GameUtilitySceneTest, PlaysAndMeasuresAnimations)
{
    Load(R"({"Components": {"Animator": {}}, "Children": [
        {"Name": "Zombie", "Components": {"MeshRenderer": {"Model": "models/zombies/default.glb"},
                                          "Animator": {"Controller": {"Model": "models/zombies/default.glb"}}}},
        {"Active": false, "Components": {"ParticleSystem": {"Effect": {"StartDelay": 0.5, "Emitters": [{"Lifetime": 9}]}}}}]})");
    Animator* animator = At("Zombie")->GetComponent<Animator>();
    const auto clips = animator->GetController()->Clips();
    // Inactive children are included by default, so the delay of 0.5 plus the lifetime of 9 wins.
    // Without them the longest animation clip decides, which shows that animators are measured
    // too.
    EXPECT_FLOAT_EQ(GetMaxParticleDuration(At(".")), 9.5f);
    EXPECT_FLOAT_EQ(GetMaxParticleDuration(At("."), false), std::ranges::max(clips, {}, &AnimationClip::Length).Length);

    animator->SetEnabled(false);
    EXPECT_TRUE(PlayAnimation(animator, "DEAD_2"));
    // The argument's type picks the overload: a float moves the current state to that fraction of
    // its length, an int chooses a clip by index. That is why 99 and -1 below are clip numbers.
    EXPECT_TRUE(PlayAnimation(animator, 0.5f));
    EXPECT_TRUE(animator->IsEnabled());
    EXPECT_EQ(animator->CurrentState().Name, "Dead_2");
    EXPECT_FLOAT_EQ(animator->CurrentState().NormalizedTime, 0.5f);
    EXPECT_TRUE(PlayAnimation(animator, animator->GetController(), 1));
    EXPECT_EQ(animator->CurrentState().Name, clips[1].Name);

    EXPECT_FALSE(PlayAnimation(animator, "Dance") || PlayAnimation(animator, 99));
    // The root's Animator was loaded without a controller, and passing it the zombie's starts
    // nothing.
    EXPECT_FALSE(PlayAnimation(At(".")->GetComponent<Animator>(), animator->GetController()));
    EXPECT_THROW(PlayAnimation(animator, -1), std::out_of_range);
}

TEST_F(GameUtilitySceneTest, SeesThroughTheMainCamera)
{
    Load(R"({"Name": "Box", "Position": [20, 0, 0], "Components": {"BoxCollider": {}, "Billboard": {}}},
            {"Position": [0, 1, 0], "Rotation": [5, 90, 0], "Components": {"Camera": {}}})");
    SceneObject& box = *At("/Box");
    EXPECT_FALSE(IsOutofView(box, {}));
    // The camera looks along +x, so 40 units back puts the box at x = -20, behind it.
    EXPECT_TRUE(IsOutofView(box, {-40, 0, 0}));
    EXPECT_THAT(GetScreenOffset(box, {1, 2, 3}), IsAt(Vec3(3, 2, 1)));
    // The step lets the Billboard copy the camera's rotation. Turned by 90 degrees, the box has
    // its own right along -z, which the offset below relies on.
    Step();
    EXPECT_THAT(box.EulerAngles(), IsAt(Vec3(5, 90, 0)));
    EXPECT_THAT(GetOffset(box, {1, 0, 0}), IsAt(Vec3(0, 0, -1)));
    EXPECT_TRUE(IsInsideCollider(box.GetComponent<Collider>(), {20.1f, 0.2f, 0.3f}));
    EXPECT_FALSE(IsInsideCollider(box.GetComponent<Collider>(), {21, 0, 0}));
}

TEST_F(GameUtilitySceneTest, MeasuresAndTurnsAngles)
{
    // Bearings run clockwise from 0 up to 360. A zero vector gives 0, and a direction a hair left
    // of straight ahead must give 0 as well, not 360.
    const std::pair<Vec3, float> bearings[] = {
        {WorldRight, 90}, {-WorldRight, 270}, {WorldForward, 0}, {{}, 0}, {{-1e-9f, 0, 1}, 0}};
    for (const auto& [direction, degrees] : bearings)
        EXPECT_NEAR(Vector3AngleWith360(WorldForward, direction), degrees, 1e-3f);
    EXPECT_TRUE(IsFront(WorldForward, WorldRight));
    EXPECT_FALSE(IsFront(WorldForward, {1, 0, -0.01f}));
    // Above 180 a full turn is taken off: 190 - 360 = -170 and 540 - 360 = 180. Negative input
    // such as -270 comes back unchanged.
    for (const auto& [angle, wrapped] : {std::pair(190.f, -170.f), {540, 180}, {360, 0}, {-270, -270}})
        EXPECT_EQ(WrapAngle(angle), wrapped);
    EXPECT_THAT(RotateX(WorldUp, 90), IsAt(WorldForward));
    EXPECT_THAT(RotateY(WorldForward, 90), IsAt(WorldRight));
    EXPECT_THAT(RotateZ(WorldRight, 90), IsAt(WorldUp));
    random.Dictate({1});
    EXPECT_EQ(GetRandomRotateValue(), 315);
}

TEST_F(GameUtilitySceneTest, SpawnsOnlyInDirectionsThatAreFree)
{
    // The ball covers 5.5 degrees either side of the hero's right hand.
    Load(R"({"Position": [10, 0, 0], "Rotation": [0, 90, 0], "Children": [{"Name": "Hero"},
        {"Position": [4, 1, 0], "Layer": "Building", "Components": {"SphereCollider": {"Radius": 0.383}}}]})");
    SceneObject* hero = At("Hero");
    constexpr int Buildings = 2;
    // Seen from the hero, the ball blocks degrees 85 to 95. The end of a range is exclusive, so
    // the free ones are 1 to 84 and 96 to 359, which makes 84 + 264 = 348.
    EXPECT_THAT(GetPossibleMobSpawnDegree(hero, 5, Buildings), Optional(ElementsAre(Vec2(1, 85), Vec2(96, 360))));
    // The ball's near side is 4 - 0.383 = 3.617 away, beyond a reach of 3. In the next line the
    // mask leaves out the ball's layer.
    EXPECT_THAT(GetPossibleMobSpawnDegree(hero, 3, Buildings), Optional(ElementsAre(Vec2(1, 360))));
    EXPECT_THAT(GetPossibleMobSpawnDegree(hero, 5, 1), Optional(ElementsAre(Vec2(1, 360))));
    // No hero gives no value at all, whereas a hero walled in on all sides gives an empty list.
    EXPECT_EQ(GetPossibleMobSpawnDegree(nullptr, 5, 1), std::nullopt);

    // Of the 348 free degrees, the 85th is the first past the ball.
    random.Dictate({84.5f / 348});
    // The distance of 500 comes out as 5 units. The parent's turn of 90 degrees is added to the
    // free direction 96.
    EXPECT_THAT(GetRandomSpawnPosition(hero, 500, Buildings), IsAt(Vec3(10, 0, 0) + RotateY({0, 0, 5}, 90 + 96)));

    for (const Vec3& side : {WorldRight, -WorldRight, WorldForward, -WorldForward})
    {
        SceneObject& wall = scene.Create("Wall", hero);
        wall.SetLocalPosition(side * 3.0f);
        // Walls 4 wide and centred 3 away have inner faces at 1 that reach 2 to either side, so
        // they overlap at the corners and leave no gap.
        wall.AddComponent<BoxCollider>().Size = Vec3(4);
    }
    EXPECT_THAT(GetPossibleMobSpawnDegree(hero, 5, 1), Optional(IsEmpty()));
    EXPECT_EQ(GetRandomSpawnPosition(hero, 500, 1), Vec3());
}
