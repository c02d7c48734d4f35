/*
 * Drives an Animator over a two-joint arm built in code and judges each pose by where an attached
 * object ends up. The fixture hangs that object under the figure and binds it to the hand joint,
 * so the place read back has passed through clip sampling, fading, the joint hierarchy and the
 * figure's own position. The last test goes through scene data instead, where a wrong name has to
 * stop the load.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/BoneAttachment.h"
#include "support/engine/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

/// A hand one unit ahead of its shoulder. "Rise" lifts the shoulder by 1 in a second; "Turn" swings it to the right.
Asset<Model> Arm()
{
    Model arm;
    arm.Rig.Joints = {{"Shoulder", Joint::NoParent, {}, {}}, {"Hand", 0, {{0, 0, 1}}, {}}};
    // Tracks stand in the order of the joints. The hand's are empty, so it moves only with its
    // parent.
    arm.Clips = {{"Rise", 1, {{{{0, 1}, {Vec3(), WorldUp}}, {}}}},
                 {"Turn", 1, {{{}, {{0, 1}, {Quat(), FromEuler({0, 90, 0})}}}}}};
    return std::make_shared<const Model>(std::move(arm));
}

class AnimatorTest : public SceneTest
{
protected:
    AnimatorTest()
    {
        SceneObject& held = scene.Create("Hand", &animator.Object());
        held.AddComponent<BoneAttachment>().Bone = "Hand";
        hand = &held;
        // No default state is named, so Rise, the first clip, starts, though the list of states
        // leaves it out. Fades take 0.2 seconds.
        animator.SetController(std::make_shared<const AnimatorController>(
            AnimatorController{Arm(), "", 0.2f, {{"Turn", "", false, 1}, {"Leap", "Rise", true, 2}}}));
    }

    void ExpectHandAt(Vec3 place) const { EXPECT_LT(glm::distance(hand->Position(), place), 1e-4f); }

    Animator& animator = scene.Create("Figure").AddComponent<Animator>();
    Handle<SceneObject> hand;
};

TEST_F(AnimatorTest, AttachedObjectFollowsItsJointThroughALoopAtTheAnimatorsSpeed)
{
    EXPECT_TRUE(animator.CurrentState().IsName("Rise"));
    ExpectHandAt({0, 0, 1});
    Animator::StepAll(0.25f);
    ExpectHandAt({0, 0.25f, 1});

    animator.Speed = 2;
    animator.Object().SetPosition({10, 0, 0});
    // 0.25 + 0.55 * 2 = 1.35, which the loop wraps to 0.35.
    Animator::StepAll(0.55f);
    ExpectHandAt({10, 0.35f, 1});
}

TEST_F(AnimatorTest, NewStateIsCurrentAtOnceFadesInAndHoldsItsEndUnlessItLoops)
{
    Animator::StepAll(0.8f);
    animator.Play("Turn");
    EXPECT_TRUE(animator.CurrentState().IsName("Turn"));
    // Half of the fade has passed. Rise stays frozen at 0.8 while it fades, so the height is 0.8 *
    // 0.5 = 0.4; had it run on, it would be 0.45.
    Animator::StepAll(0.1f);
    EXPECT_NEAR(hand->Position().y, 0.4f, 1e-4f);

    Animator::StepAll(5);
    ExpectHandAt({1, 0, 0});
    EXPECT_NEAR(hand->Forward().x, 1, 1e-4f);

    animator.Play(animator.CurrentState().FullPathHash, 0, 0.25f);
    EXPECT_EQ(animator.CurrentState().NormalizedTime, 0.25f);
}

TEST_F(AnimatorTest, StateCanPlayAnotherClipAtItsOwnSpeedAndReactivationStartsOver)
{
    animator.Play("Leap");
    // The fade is over by now, which leaves Rise's clip at twice the speed: 0.3 * 2 = 0.6.
    Animator::StepAll(0.3f);
    ExpectHandAt({0, 0.6f, 1});

    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    EXPECT_TRUE(animator.CurrentState().IsName("Rise"));
    // There is no StepAll in between: reactivation by itself must put the pose back.
    ExpectHandAt({0, 0, 1});
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing)
{
    animator.Play("Fly");
    EXPECT_THAT(TestLog::Get().TakeErrors(), ElementsAre(HasSubstr("/Figure: the animator has no state Fly")));
    EXPECT_TRUE(animator.CurrentState().IsName("Rise"));
}

TEST_F(AnimatorTest, WrongClipOrBoneInDataFailsAtLoading)
{
    types.Add<Animator, BoneAttachment>();
    EXPECT_THAT(
        [&] {
            Load(R"({"Components": {"Animator": {"Controller":
                                  {"Model": "models/soldier.glb", "DefaultState": "Fly"}}}})");
        },
        ThrowsMessage<DataError>(HasSubstr("models/soldier.glb has no clip named Fly")));
    EXPECT_THAT(
        [&] {
            Load(R"({"Components": {"Animator": {"Controller": {"Model": "models/soldier.glb"}}},
                               "Children": [{"Components": {"BoneAttachment": {"Bone": "Tail"}}}]})");
        },
        ThrowsMessage<DataError>(HasSubstr("no joint named Tail")));
}

} // namespace
