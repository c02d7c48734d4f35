/*
 * Plays small effects written as JSON and counts or measures the quads that reach a DrawList. Add
 * builds a ParticleSystem in the scene, the test plays and stops it, time passes through MidFrame,
 * and Shown collects what can be seen at that moment. Shown gathers from the whole scene, not from
 * a single system, so particles left over from an earlier effect would count too.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/ecs/World.h"
#include "engine/render/Camera.h"
#include "support/engine/SceneTest.h"

using namespace engine;

namespace
{

class ParticleSystemTest : public SceneTest
{
protected:
    ParticleSystemTest()
    {
        SceneObject& camera = scene.Create("Camera");
        // Looks straight down from 100 above the origin, around which the effects play.
        camera.SetPose({0, 100, 0}, FromEuler({90, 0, 0}));
        camera.AddComponent<Camera>();
    }

    ParticleSystem& Add(std::string_view effect, SceneObject* parent = nullptr)
    {
        auto& system = scene.Create("Effect", parent).AddComponent<ParticleSystem>();
        Read(DataNode::Parse(effect, "effect"), system.Effect);
        return system;
    }

    // Returns the fixture's own list, which the next call fills anew, so a caller that needs both
    // states must copy the first.
    const std::vector<QuadDraw>& Shown()
    {
        list.Collect();
        return list.Particles;
    }

    void MidFrame() override { ParticleSystem::StepAll(time.Delta()); }

    ecs::World world;
    DrawList list;
};

TEST_F(ParticleSystemTest, FlashIsSeenThoughItIsStoppedInTheSameSlowFrame)
{
    // The lifetime is half the frame of 0.1 seconds. Aged by that whole frame, the particles would
    // be gone before they were ever drawn.
    ParticleSystem& flash = Add(R"({"Emitters": [{"Burst": 3, "Lifetime": 0.05}]})");
    time.BeginFrame(0.1f);
    flash.Play();
    flash.Stop();
    MidFrame();
    EXPECT_FALSE(flash.IsPlaying());
    EXPECT_EQ(Shown().size(), 3);

    Step(0.1f);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ParticleSystemTest, EffectWaitsOutItsDelayAndPlaysUntilItsLastParticleIsGone)
{
    // The burst comes at 0.5 seconds and dies at 2.5. The checks fall at 0.4, 2.4 and 2.6, just
    // before and after these moments.
    ParticleSystem& effect = Add(R"({"StartDelay": 0.5, "Emitters": [{"Burst": 4, "Lifetime": 2}]})");
    effect.Play();
    Run(0.4f);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_TRUE(Shown().empty());
    Run(2);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(Shown().size(), 4);
    Run(0.2f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ParticleSystemTest, FlameIsAsDenseAtAnyFrameRateAndBurnsOutAfterStop)
{
    for (const float frame : {0.001f, 1.0f / 60, 0.1f})
    {
        ParticleSystem& flame = Add(R"({"IsLooping": true, "Emitters": [{"Rate": 100, "Lifetime": 0.5}]})");
        flame.Play();
        for (int i = RoundToInt(3 / frame); i > 0; --i)
            Step(frame);
        EXPECT_TRUE(flame.IsPlaying());
        // A rate of 100 over a life of 0.5 seconds keeps 50 alive. By 0.25 seconds after the stop,
        // the older half has burnt out and about 25 remain.
        EXPECT_NEAR(Shown().size(), 50, 2) << frame;

        flame.Stop();
        Run(0.25f);
        EXPECT_NEAR(Shown().size(), 25, 2) << frame;
        Run(0.3f);
        // The flame stays in the scene, so it must be empty before the next round counts its own.
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(ParticleSystemTest, ChildrenPlayAndStopAlongUnlessLeftOutAndHidingClearsThem)
{
    constexpr std::string_view Spark = R"({"Emitters": [{"Burst": 1}]})";
    ParticleSystem& parent = Add(Spark);
    ParticleSystem& child = Add(Spark, &parent.Object());
    parent.Play(false);
    EXPECT_FALSE(child.IsPlaying());
    parent.Play();
    parent.Stop(false);
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
    // One particle comes from the first Play, and one each from parent and child at the second. No
    // time has passed, and Stop leaves living particles alone.
    EXPECT_EQ(Shown().size(), 3);

    parent.Object().SetActive(false);
    // Playing a hidden object has no effect, and showing it again does not make up for it.
    parent.Play();
    parent.Object().SetActive(true);
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ParticleSystemTest, ObjectTurnsAndScalesTheEffectAndOnlyLocalParticlesFollowIt)
{
    ParticleSystem& jet = Add(R"({"Emitters": [{"Burst": 1, "Speed": 10, "Facing": "Ground"},
                                               {"Burst": 1, "Speed": 10, "Facing": "Ground", "IsLocal": true}]})");
    jet.Object().SetEulerAngles({0, 90, 0});
    jet.Object().SetLocalScale(Vec3(2));
    jet.Play();
    // Moving after Play tells the emitters apart: the particle already out in the world stays at z
    // = 0, while the local one comes along to z = 7.
    jet.Object().SetPosition({0, 0, 7});
    Run(0.5f);

    ASSERT_EQ(Shown().size(), 2);
    // The turn points forward along x, and 10 units a second for 0.5 seconds at scale 2 make 10
    // units. Flattening leaves height out of the comparison.
    EXPECT_LT(glm::distance(Flattened(list.Particles[0].Center), Vec3(10, 0, 0)), 1e-3f);
    EXPECT_LT(glm::distance(Flattened(list.Particles[1].Center), Vec3(10, 0, 7)), 1e-3f);
    EXPECT_NEAR(glm::length(list.Particles[0].Right), 1, 1e-4f);
}

} // namespace
