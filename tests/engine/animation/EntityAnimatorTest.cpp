/*
 * Runs a zombie's animation machine on entities: a scene object is loaded from JSON and baked into
 * an entity, parameters are written to that entity, and world.Update lets the animation system
 * turn them into a pose. Tests then read the pose's current clip, the clip that is fading out and
 * that clip's weight. Parameters take effect only at the next Update, so each Set comes before the
 * Update that should see it.
 */
#include "engine/animation/EntityAnimator.h"

#include "engine/render/MeshRenderer.h"
#include "support/engine/SceneTest.h"

using namespace engine;

namespace
{

constexpr ecs::AnimationParameterHandle State("State");
constexpr ecs::AnimationParameterHandle Speed("Speed");

class EntityAnimatorTest : public SceneTest
{
protected:
    EntityAnimatorTest()
    {
        types.Add<MeshRenderer, EntityAnimator>();
        world.AddSystem<ecs::AnimationSystem>(ecs::SystemGroup::Default);
    }

    ecs::Entity Bake(const std::string& model = "models/zombies/default.glb")
    {
        Load(R"({"Components": {"EntityAnimator": {"Machine": "animators/zombie.json"}, "MeshRenderer": {"Model": ")" +
             model + R"("}}})");
        const ecs::Entity entity = world.Create();
        world.Put(entity, scene.FindFirst<MeshRenderer>()->ToInstance());
        scene.FindFirst<EntityAnimator>()->Bake(world, entity);
        return entity;
    }

    // The index finds a parameter's place in the entity's own buffer, so the same two handles
    // serve every entity.
    void Set(ecs::Entity entity, int state, float speed)
    {
        const auto& index = world.Require<ecs::AnimationParameterIndex>(entity);
        State.SetInt(index, world.Require<ecs::AnimationParameterBuffer>(entity), state);
        Speed.SetFloat(index, world.Require<ecs::AnimationParameterBuffer>(entity), speed);
    }

    // The reference shows the live pose, which the next Update changes; a test that compares
    // across updates copies the moment first.
    const Pose& PoseOf(ecs::Entity entity) { return world.Require<ecs::MeshInstance>(entity).Pose; }

    ecs::World world;
};

TEST_F(EntityAnimatorTest, ParametersKeepTheirOwnValuesAndAnUnknownOneTouchesNone)
{
    const ecs::Entity zombie = Bake();
    Set(zombie, 7, 0.35f);
    const auto& index = world.Require<ecs::AnimationParameterIndex>(zombie);
    auto& buffer = world.Require<ecs::AnimationParameterBuffer>(zombie);
    const ecs::AnimationParameterHandle unknown("Mood");
    // The write is dropped without an error, and the read below gives 0 rather than 3.
    unknown.SetInt(index, buffer, 3);

    EXPECT_EQ(State.GetInt(index, buffer), 7);
    EXPECT_EQ(Speed.GetFloat(index, buffer), 0.35f);
    EXPECT_EQ(unknown.GetInt(index, buffer), 0);
}

TEST_F(EntityAnimatorTest, ZombiesWalkOutOfStepAtTheirSpeed)
{
    const ecs::Entity first = Bake();
    Set(first, 2, 0.35f);
    const ecs::Entity second = world.Instantiate(first);
    // A step of no length still enters the state, so both clips can be compared before time moves
    // them.
    world.Update(0);
    const ClipMoment start = PoseOf(first).Current;
    EXPECT_EQ(start.Clip->Name, "Walk");
    EXPECT_GT(std::abs(PoseOf(second).Current.Seconds - start.Seconds), start.Clip->Length / 10);

    world.Update(0.1f);
    // 0.1 seconds at speed 0.35 move the clip by 0.035. Its start is not known here and may lie
    // near the end, hence the wrap by fmod.
    EXPECT_NEAR(PoseOf(first).Current.Seconds, std::fmod(start.Seconds + 0.035f, start.Clip->Length), 1e-5f);
}

TEST_F(EntityAnimatorTest, ANewZombieRisesOutOfTheGround)
{
    const ecs::Entity zombie = Bake();
    Set(zombie, 2, 0.35f);
    // Buried fades out over half a second: after 0.25 its weight is 1 - 0.25 / 0.5 = 0.5, and
    // after the next 0.25 it is 0.
    world.Update(0.25f);
    ASSERT_NE(PoseOf(zombie).Fading.Clip, nullptr);
    EXPECT_EQ(PoseOf(zombie).Fading.Clip->Name, "Buried");
    EXPECT_NEAR(PoseOf(zombie).FadingWeight, 0.5f, 0.01f);

    world.Update(0.25f);
    EXPECT_EQ(PoseOf(zombie).FadingWeight, 0);
}

TEST_F(EntityAnimatorTest, EachDeathFadesOutOfTheWalkAndStaysDown)
{
    for (int death = 1; death <= 4; ++death)
    {
        const ecs::Entity zombie = Bake();
        // A full second outlasts the rise from the ground, so the walk alone is left to fade. The
        // parameters are still as baking set them.
        world.Update(1);
        Set(zombie, 5 + death, 1);
        world.Update(0.01f);
        EXPECT_EQ(PoseOf(zombie).Fading.Clip->Name, "Walk");
        EXPECT_GT(PoseOf(zombie).FadingWeight, 0.5f);

        // The state parameter moves on from the death's own value, 6 to 9, and the body must stay
        // down all the same.
        Set(zombie, 1, 1);
        world.Update(3);
        const ClipMoment end = PoseOf(zombie).Current;
        EXPECT_EQ(end.Clip->Name, "Dead_" + std::to_string(death));
        // Exact equality holds because a clip that does not loop is clamped to its length.
        EXPECT_EQ(end.Seconds, end.Clip->Length);
        EXPECT_EQ(PoseOf(zombie).FadingWeight, 0);
    }
}

TEST_F(EntityAnimatorTest, ModelWithoutTheMachinesClipsIsRefusedAtBaking)
{
    EXPECT_THAT([&] { Bake("models/soldier.glb"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("has no clip named Walk")));
}

} // namespace
