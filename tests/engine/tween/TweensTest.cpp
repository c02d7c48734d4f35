/*
 * Checks the easing curves as plain functions, and tweens by stepping a test scene through time.
 * Slide starts a linear move of the fixture's object, Pass advances the scene in equal steps, and
 * X reads where the object is, so the expected places follow from simple proportions. Settings are
 * chained to the call that starts a tween, and callbacks run during the steps, where they may
 * start or kill other tweens.
 */
#include "support/engine/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::MatchesRegex;

namespace
{

// Wide enough for the expected values below, which are rounded to four places.
constexpr float Tolerance = 1e-3f;

class TweensTest : public SceneTest
{
protected:
    /// Steps of a sixteenth add up without rounding.
    void Pass(float seconds)
    {
        // 0.25 seconds make four steps. A length between two sixteenths goes to the nearer one.
        for (int steps = RoundToInt(seconds * 16); steps > 0; --steps)
            Step(1.0f / 16);
    }

    Tween& Slide(float to, float seconds) { return tweens.MoveLocalX(object, to, seconds).SetEase(Ease::Linear); }
    float X() const { return object.LocalPosition().x; }

    SceneObject& object = scene.Create("Thing");
};

bool IsNear(Quat a, Quat b)
{
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so this lets about half a degree
    // pass.
    return std::abs(glm::dot(a, b)) > 1 - 1e-5f;
}

} // namespace

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump)
{
    ForEachEnumerator<Ease>([](std::string_view name, Ease ease) {
        EXPECT_EQ(Evaluate(ease, 0), 0) << name;
        EXPECT_EQ(Evaluate(ease, 1), 1) << name;
        // A float, so that i / Steps is no integer division, and a power of two, so that the
        // quotients are exact.
        constexpr float Steps = 4096;
        float largestJump = 0;
        for (int i = 0; i < Steps; ++i)
            largestJump = std::max(largestJump, std::abs(Evaluate(ease, (i + 1) / Steps) - Evaluate(ease, i / Steps)));
        EXPECT_LT(largestJump, 0.03f) << name;
    });
}

TEST(Ease, HasTheStandardShapes)
{
    // Unset has a curve as well: at half time it gives 1 - 0.5 * 0.5 = 0.75. The Back and Elastic
    // eases go below 0 or above 1 on their way, so progress can't be assumed to stay in that
    // range.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Unset, 0.5f, 0.75f},      {Ease::InOutSine, 0.25f, 0.1464f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutQuart, 0.5f, 0.9375f}, {Ease::InOutQuint, 0.75f, 0.9844f}, {Ease::OutExpo, 0.1f, 0.5f},
        {Ease::OutCirc, 0.5f, 0.866f},   {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::InBack, 0.5f, -0.0877f},
        {Ease::OutBack, 0.5f, 1.0877f},  {Ease::OutBounce, 0.5f, 0.7656f},   {Ease::OutBounce, 0.95f, 0.9845f},
        {Ease::Flash, 1.0f / 3, 1},      {Ease::InFlash, 0.5f, 0.25f},
    };
    for (const auto& [ease, time, progress] : cases)
        EXPECT_NEAR(Evaluate(ease, time), progress, Tolerance) << EnumName(ease);
}

TEST_F(TweensTest, LoopsFollowOneAnotherByTheirType)
{
    // The places are read after 0.25, 1.25 and 2.25 seconds of a move from 0 to 4. In the second
    // loop Restart is at 1 again, BackAndForth is on its way back at 3, and Incremental has gone
    // on from 4 to 5.
    const std::pair<LoopType, std::vector<float>> cases[] = {
        {LoopType::Restart, {1, 1, 4}}, {LoopType::BackAndForth, {1, 3, 0}}, {LoopType::Incremental, {1, 5, 8}}};
    for (const auto& [type, expected] : cases)
    {
        object.SetLocalPosition({});
        int completions = 0;
        Slide(4, 1).SetLoops(2, type).OnComplete([&] { ++completions; });
        std::vector<float> seen;
        for (int i = 0; i < 3; ++i)
        {
            // Stands before the pass, so it also proves that the end of the first loop completes
            // nothing.
            EXPECT_EQ(completions, 0);
            Pass(i == 0 ? 0.25f : 1);
            seen.push_back(X());
        }
        EXPECT_EQ(seen, expected) << EnumName(type);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweensTest, WaitsInGameTimeAndThenReadsItsStart)
{
    Slide(10, 1).SetDelay(1).SetId(7);
    // At half speed, 1.5 seconds are 0.75 of game time, still within the delay of 1.
    time.Scale = 0.5f;
    Pass(1.5f);
    EXPECT_TRUE(tweens.IsRunning(7));
    // Moved during the delay, so the tween must start from 6: half a second of game time into it,
    // x is 6 + (10 - 6) / 2 = 8, and y keeps its 2.
    object.SetLocalPosition({6, 2, 0});
    Pass(1.5f);
    EXPECT_EQ(object.LocalPosition(), Vec3(8, 2, 0));
    Pass(1);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(tweens.IsRunning(7));
}

TEST_F(TweensTest, OneOfNoLengthEndsInItsFirstFrame)
{
    bool isComplete = false;
    Slide(3, 0).OnComplete([&] { isComplete = true; });
    Step();
    EXPECT_EQ(X(), 3);
    EXPECT_TRUE(isComplete);
}

TEST_F(TweensTest, RotatesByEachMode)
{
    const Quat start = FromEuler({0, 350, 0});
    // From 350 degrees, Shortest goes 40 forward to 30 and is at 10 half way. Full goes by the
    // numbers: 350 to 30 passes 190, and 350 to 950 passes 650. AddWorld multiplies the turn from
    // the left, AddLocal from the right.
    const std::tuple<RotateMode, Vec3, Quat> halfWay[] = {
        {RotateMode::Shortest, {0, 30, 0}, FromEuler({0, 10, 0})},
        {RotateMode::Full, {0, 30, 0}, FromEuler({0, 190, 0})},
        {RotateMode::Full, {0, 950, 0}, FromEuler({0, 650, 0})},
        {RotateMode::AddWorld, {80, 0, 0}, FromEuler({40, 0, 0}) * start},
        {RotateMode::AddLocal, {80, 0, 0}, start * FromEuler({40, 0, 0})},
    };
    SceneObject& parent = scene.Create("Parent");
    // The turned parent makes local and world rotation differ, so a mode that mixes them up fails.
    parent.SetEulerAngles({0, 90, 0});
    object.SetParent(&parent);
    for (const auto& [mode, angles, expected] : halfWay)
    {
        object.SetRotation(start);
        tweens.Rotate(object, angles, 1, mode).SetEase(Ease::Linear);
        Pass(0.5f);
        EXPECT_TRUE(IsNear(object.Rotation(), expected)) << EnumName(mode);
        // The tween is only half done and would go on turning the object in the next case.
        tweens.Kill(object);
    }

    object.SetRotation(start);
    // Even when started through RotateLocal, AddWorld turns about the world's axis and not the
    // parent's.
    tweens.RotateLocal(object, {80, 0, 0}, 1, RotateMode::AddWorld);
    Pass(1);
    EXPECT_TRUE(IsNear(object.Rotation(), FromEuler({80, 0, 0}) * start));
}

TEST_F(TweensTest, LooksAtAPointAndStaysPutForItsOwnPlace)
{
    object.SetPosition({1, 0, 1});
    // The first point lies along -x. The second is the object's own place, which gives no
    // direction, so the object must go on facing -x.
    for (const Vec3& point : {Vec3(-4, 0, 1), Vec3(1, 0, 1)})
    {
        tweens.LookAt(object, point, 0.25f);
        Pass(0.25f);
        EXPECT_THAT(object.Forward().x, FloatNear(-1, Tolerance));
    }
}

TEST_F(TweensTest, KillsOnlyWhatMatchesAndNeverCompletesIt)
{
    SceneObject& other = scene.Create("Other");
    std::vector<int> completed;
    // The number 5 and the text "5" are different ids, and an empty id matches nothing, not even a
    // tween whose id is empty. The first id is the object, but that tween's target is another one,
    // and Kill goes by the target.
    const TweenId ids[] = {object, 5, std::string_view("5"), {}};
    for (int i = 0; i < 4; ++i)
        tweens.Scale(other, Vec3(2), 1).SetId(ids[i]).OnComplete([&completed, i] { completed.push_back(i); });
    Slide(1, 1).OnComplete([&] { completed.push_back(4); });

    tweens.KillById(5);
    tweens.KillById({});
    tweens.Kill(object);
    Pass(1);
    EXPECT_THAT(completed, ElementsAre(0, 2, 3));
    EXPECT_EQ(X(), 0);
}

TEST_F(TweensTest, DiesWithItsTarget)
{
    Slide(1, 1).SetId(1).OnComplete([] { FAIL(); });
    Pass(0.5f);
    object.DestroyNow();
    // Holds right after the destruction, before another step has run.
    EXPECT_FALSE(tweens.IsRunning(1));
    Pass(1);
}

TEST_F(TweensTest, ACallbackMayKillOthersAndStartMany)
{
    int followers = 0;
    Slide(1, 0.5f).OnComplete([&] {
        // This also matches the tween whose callback is running, and the scaling one that is due
        // to end in the same step and must not complete any more.
        tweens.Kill(object);
        for (int i = 0; i < 500; ++i)
            Slide(2, 0).OnComplete([&] { ++followers; });
    });
    tweens.Scale(object, Vec3(2), 0.5f).OnComplete([] { FAIL(); });
    Pass(0.5f);
    // Tweens started in a callback wait for the next step, even those of no length.
    EXPECT_EQ(followers, 0);
    Step();
    EXPECT_EQ(followers, 500);
}

TEST_F(TweensTest, AnErrorEndsOnlyItsOwnTween)
{
    tweens.Value(
        object, [] { return Color(); }, [](Color) { throw std::runtime_error("broken"); }, Color(), 1);
    Slide(1, 1);
    Pass(1);
    // The setter would be called in each of the 16 steps, so a single error shows that the first
    // throw ended the tween.
    EXPECT_THAT(TestLog::Get().TakeErrors(), ElementsAre("/Thing: broken"));
    EXPECT_EQ(X(), 1);
}

TEST_F(TweensTest, RollsDigitsUntilTheTextIsSpeltOut)
{
    std::string shown;
    // The tags are not rolled but appear whole, and the separator takes more than one byte in
    // UTF-8, so it must not be cut. Half way, two of the four visible characters stand and one
    // digit still rolls.
    tweens.RollText(object, "99", "<b>1٫</b>5K", 1, [&](std::string_view text) { shown = text; }).SetEase(Ease::Linear);
    Pass(0.125f);
    EXPECT_THAT(shown, MatchesRegex("<b>[0-9]{2}"));
    Pass(0.375f);
    EXPECT_THAT(shown, MatchesRegex("<b>1٫</b>[0-9]"));
    Pass(0.5f);
    EXPECT_EQ(shown, "<b>1٫</b>5K");
}
