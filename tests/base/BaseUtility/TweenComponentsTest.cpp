/*
 * Runs the rotation, scale and roulette tweens on scene objects loaded from JSON and compares the
 * transforms and callbacks after set stretches of time. The roulette shares its object with a
 * rotation tween, whose swing back and forth carries it from sector to sector. Its callbacks are
 * told of the sectors entered on the way.
 */
#include "base/BaseUtility/OrvaneTweenRoulette.h"
#include "base/BaseUtility/OrvaneTweenScale.h"
#include "support/engine/SceneTest.h"

using namespace engine;
using testing::ElementsAre;

namespace
{

class TweenComponentsTest : public SceneTest
{
protected:
    TweenComponentsTest() { types.Add<OrvaneTweenRotation, OrvaneTweenRoulette, OrvaneTweenScale>(); }

    OrvaneTweenRoulette& LoadRoulette()
    {
        // The sector from 15 to 345 wraps through zero, so it covers -15 to 15, between the other
        // two.
        Load(R"({"Components": {"OrvaneTweenRotation": {"LoopType": "BackAndForth"}, "OrvaneTweenRoulette": {
            "RectTransIndicator": ".", "DctRotator": ".", "SplitInfoList": [
                {"AngleStart": -46, "AngleEnd": -15, "MultipleValue": 2},
                {"AngleStart": 15, "AngleEnd": 345, "MultipleValue": 3, "SplitColor": "#ff0000"},
                {"AngleStart": 15, "AngleEnd": 46, "MultipleValue": 4}]}}})");
        return *scene.FindFirst<OrvaneTweenRoulette>();
    }
};

} // namespace

TEST_F(TweenComponentsTest, TwoOnOneObjectPlayAndStopApart)
{
    Load(R"({"Components": {
        "OrvaneTweenRotation": {"EndAngle": [0, 360, 0], "RotMode": "Full", "Duration": 2, "IsAlwaysPlay": true},
        "OrvaneTweenScale": {"EndScale": [2, 2, 2], "Loop": -1, "IsAlwaysPlay": true}}})");
    auto& scale = *scene.FindFirst<OrvaneTweenScale>();
    SceneObject& object = scale.Object();
    // A turn takes 2 seconds, so 2.5 give 450 degrees, read back as 90. The scale gains 1 a second
    // on its start of 1 and reaches 3.5.
    Run(2.5f);
    EXPECT_NEAR(object.EulerAngles().y, 90, 0.01f);
    EXPECT_NEAR(object.LocalScale().x, 3.5f, 0.001f);

    scale.SetEnabled(false);
    Run(0.5f);
    EXPECT_NEAR(object.EulerAngles().y, 180, 0.01f);
    EXPECT_NEAR(object.LocalScale().x, 3.5f, 0.001f);

    // Enabling starts the scale over from 1 instead of going on from 3.5, so half a second gives
    // 1.5.
    scale.SetEnabled(true);
    Run(0.5f);
    EXPECT_NEAR(object.LocalScale().x, 1.5f, 0.001f);
}

TEST_F(TweenComponentsTest, AScaleFollowsItsCurveAndOnlyTheLastRunCallsBack)
{
    Load(R"({"Components": {"OrvaneTweenScale": {"StartScale": [0, 0, 0], "Delay": 0.5,
        "UseAnimationCurve": true, "Curve": [[0, 0], [0.5, 1.4], [1, 1]]}}})");
    auto& scale = *scene.FindFirst<OrvaneTweenScale>();
    std::vector<int> calls;
    scale.RunTween([&] { calls.push_back(1); });
    scale.RunTween([&] { calls.push_back(2); });
    // After the delay of 0.5, half a second is left, which is the curve's peak of 1.4.
    Run(1);
    EXPECT_NEAR(scale.Object().LocalScale().x, 1.4f, 0.001f);
    EXPECT_THAT(calls, ElementsAre());
    Run(2);
    EXPECT_THAT(calls, ElementsAre(2));
    EXPECT_EQ(scale.Object().LocalScale(), Vec3(1));
}

TEST_F(TweenComponentsTest, TheRouletteReportsEachSectorThatItEnters)
{
    OrvaneTweenRoulette& roulette = LoadRoulette();
    std::vector<int> values;
    roulette.RunRoulette([&](int value) { values.push_back(value); });
    Run(1.6f);
    EXPECT_THAT(values, ElementsAre(3, 4, 3, 2));

    std::vector<Color> colors;
    roulette.RunRoulette([&](int, Color color) { colors.push_back(color); });
    Run(0.4f);
    EXPECT_EQ(roulette.GetCurrRouletteSplit(true).MultipleValue, 3);
    Run(1);
    EXPECT_THAT(colors, ElementsAre(Color{1, 0, 0, 1}));
    // The second run took the place of the first callback, so the first list keeps its four
    // entries.
    EXPECT_EQ(values.size(), 4U);
}

TEST_F(TweenComponentsTest, TheRouletteFallsBackToItsFirstSectorAndThenToOne)
{
    OrvaneTweenRoulette& roulette = LoadRoulette();
    // 120 degrees lies in none of the three sectors, so the first in the list answers; with the
    // list empty a multiplier of 1 does.
    roulette.Object().SetLocalEulerAngles({0, 0, 120});
    EXPECT_EQ(roulette.GetCurrRouletteSplit(false).MultipleValue, 2);
    roulette.SplitInfoList.clear();
    EXPECT_EQ(roulette.GetCurrRouletteSplit(false).MultipleValue, 1);
}
