/*
 * Checks the life cycle of scene objects: the order of callbacks, destruction, transforms, lookup
 * by path, scene loads and routines. Witness writes its callbacks to the log, and tests compare
 * the lines taken from TestLog with the expected order. Time passes only through Step and Run, so
 * the tests decide exactly how many frames and seconds go by.
 */
#include "support/engine/SceneTest.h"

#include "engine/core/Log.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

/// Logs each of its callbacks.
class Witness : public Behaviour
{
public:
    // Runs inside OnUpdate, after the line is logged, so a test can destroy objects or fail in the
    // middle of a frame.
    std::function<void()> WhenUpdated = [] {};

private:
    void Say(std::string_view what) const { Log::Info("{} {}", Object().Name, what); }

    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnLateUpdate() override { Say("late"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
    void OnUpdate() override
    {
        Say("update");
        WhenUpdated();
    }
};

Routine CountFrames(int* frames)
{
    // Counts after each resume, so the first run up to co_await adds nothing. The loop has no end;
    // the routine lasts until it is stopped or its owner goes.
    for (;; ++*frames)
        co_await NextFrame;
}

} // namespace

TEST_F(SceneTest, AllAreCreatedBeforeAnyStartsAndAnInactiveOneWaits)
{
    types.Add<Witness>();
    Load(R"({"Name": "a", "Components": {"Witness": {}}}, {"Name": "b", "Components": {"Witness": {}}},
            {"Name": "c", "Active": false, "Components": {"Witness": {}}})");
    Step();
    // Creation and enabling go object by object, but starting, updating and late updating each
    // finish for all objects before the next begins. Nothing is logged for c, which is not even
    // created until it is activated below.
    EXPECT_THAT(TestLog::Get().TakeLines(), ElementsAre("a create", "a enable", "b create", "b enable", "a start",
                                                        "b start", "a update", "b update", "a late", "b late"));

    scene.Roots()[0]->SetActive(false);
    scene.Roots()[2]->SetActive(true);
    scene.Roots()[1]->DestroyNow();
    Step();
    EXPECT_THAT(TestLog::Get().TakeLines(), ElementsAre("a disable", "c create", "c enable", "b disable", "b destroy",
                                                        "c start", "c update", "c late"));
}

TEST_F(SceneTest, ACallbackMayDestroyItsOwnObjectOrFail)
{
    auto& first = scene.Create("first").AddComponent<Witness>();
    const Handle<SceneObject> child = &scene.Create("child", &first.Object());
    // The child goes with its parent, so when second updates in the same frame its handle is
    // already empty and using it fails.
    first.WhenUpdated = [&] { first.Object().DestroyNow(); };
    scene.Create("second").AddComponent<Witness>().WhenUpdated = [child] { child->SetActive(true); };
    scene.Create("third").AddComponent<Witness>();
    Step();

    EXPECT_THAT(TestLog::Get().TakeErrors(), ElementsAre(HasSubstr("/second: ")));
    // The failure costs second only the rest of that one callback: it still gets its late update,
    // and so does third.
    EXPECT_THAT(TestLog::Get().LinesWith("late"), ElementsAre("second late", "third late"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameOrItsDelay)
{
    const Handle<SceneObject> soon = &scene.Create("soon");
    const Handle<SceneObject> later = &scene.Create("later");
    soon->Destroy();
    later->Destroy(2);
    // Destroy only marks the object; it remains usable until the frame ends.
    EXPECT_TRUE(soon);
    Run(1.9f);
    EXPECT_FALSE(soon);
    EXPECT_TRUE(later);
    Run(0.2f);
    EXPECT_FALSE(later);
}

TEST_F(SceneTest, ChildrenFollowTheirParentAtOnce)
{
    SceneObject& parent = scene.Create("parent");
    SceneObject& child = scene.Create("child", &parent);
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));

    parent.SetPose({5, 0, 0}, FromEuler({0, 90, 0}));
    parent.SetLocalScale(Vec3(2));
    // The local offset of 1 along z is doubled by the scale and turned towards x: 5 + 2 = 7.
    EXPECT_LT(glm::distance(child.Position(), Vec3(7, 0, 0)), 1e-5f);
    child.SetPosition({5, 0, 4});
    // The reverse way: 4 along world z is -4 along the turned parent's x, and halving it for the
    // scale gives -2.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(-2, 0, 0)), 1e-5f);
}

TEST_F(SceneTest, OnlyKeptObjectsSurviveALoadAndOnlyActiveOnesAreFound)
{
    Load(R"({"Name": "kept", "Children": [{"Name": "leaf"}, {"Name": "hidden", "Active": false}]}, {"Name": "gone"})");
    scene.FindObject("kept")->KeepAcrossSceneLoads();
    Load(R"({"Name": "fresh"})");

    EXPECT_EQ(scene.FindObject("leaf"), scene.FindObject("/kept/leaf"));
    EXPECT_TRUE(scene.FindObject("leaf") && scene.FindObject("fresh"));
    // A bare name is found at any depth, whereas a leading slash starts at the roots, and leaf is
    // not a root.
    EXPECT_FALSE(scene.FindObject("gone") || scene.FindObject("hidden") || scene.FindObject("/leaf"));
}

TEST_F(SceneTest, RoutinesRunOnGameTimeAndEndWhenStoppedOrWithTheirOwner)
{
    auto& owner = scene.Create("owner").AddComponent<Behaviour>();
    int frames = 0;
    std::vector<std::string> calls;
    owner.StartRoutine(CountFrames(&frames));
    owner.CallAfter(1, [&] { calls.emplace_back("due"); });
    owner.StopRoutine(owner.CallAfter(1, [&] { calls.emplace_back("stopped"); }));
    owner.CallAfter(5, [&] { calls.emplace_back("orphaned"); });

    // At half speed 1.9 seconds are 0.95 of game time, just short of the call due at 1; another
    // 0.2 bring it to 1.05.
    time.Scale = 0.5f;
    Run(1.9f);
    EXPECT_THAT(calls, IsEmpty());
    Run(0.2f);
    owner.Object().DestroyNow();
    Run(10);
    EXPECT_THAT(calls, ElementsAre("due"));
    // Frames are not slowed by the time scale: 2.1 seconds at 60 frames each make 126. The 10
    // seconds after the owner's destruction add none.
    EXPECT_EQ(frames, 126);
}
