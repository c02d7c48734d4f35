/*
 * Exercises when the game asks for a store review, by play time or by stage, and what follows the
 * player's answer. The tests move the clock, focus and pause state of a running game, then launch
 * again to see which progress the preferences kept. Key rebuilds the preference names, which end
 * in the store page.
 */
#include "base/BaseUtility/OrvaneRequestReviewController.h"

#include "support/game/ServiceTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace
{

const std::string StorePage = "https://store.example.com/store/apps/details?id=com.example.sectorten";
const std::string ByTime = R"("ConditionType": "Time", "PlayTimeCondition": 10, "MaxRequestCount": 2)";

class ReviewTest : public ServiceTest
{
protected:
    void Launch(const std::string& data) { LaunchWith(R"("OrvaneRequestReviewController": {"Data": {)" + data + "}}"); }

    static OrvaneRequestReviewController& Review() { return *OrvaneRequestReviewController::Instance(); }
    static bool Asks(int stage = 1) { return Review().IsRequestReview(stage); }
    static std::string Key(const std::string& name) { return name + "ReqReviewKey_" + StorePage; }
};

} // namespace

TEST_F(ReviewTest, PlayTimeAddsUpAcrossLaunchesUntilItHasAskedEnough)
{
    Launch(ByTime);
    for (int round = 1; round <= 3; ++round)
    {
        // A round plays 6 + 3 + 1 = 10 minutes, and the 48 hours with the game closed add nothing.
        // The third is refused because two requests have already been made.
        now += 6min;
        game.Quit();
        now += 48h;
        Launch(ByTime);
        now += 3min;
        EXPECT_FALSE(Asks());
        now += 1min;
        EXPECT_EQ(Asks(), round <= 2);
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(Preferences().GetFloat(Key("reviewplaytime"), -1), 0);
    }
    EXPECT_EQ(Preferences().GetInt(Key("requestcount")), 2);
}

TEST_F(ReviewTest, ExactlyThePlayTimeInOneStretchIsEnough)
{
    Launch(ByTime);
    now += 10min;
    EXPECT_TRUE(Asks());
}

TEST_F(ReviewTest, OnlyTimeInTheForegroundCounts)
{
    Launch(ByTime);
    now += 2min;
    game.Running().SetFocus(false);
    now += 1h;
    EXPECT_FALSE(Asks());
    game.Running().SetPaused(true);
    now += 1h;
    game.Running().SetPaused(false);
    game.Running().SetFocus(true);
    now += 3min;
    game.Running().SetPaused(true);
    now += 1h;
    Launch(ByTime);
    EXPECT_EQ(Preferences().GetFloat(Key("reviewplaytime")), 5);

    // Setting the clock back must not take time off the 2 + 3 minutes already stored.
    now -= 1h;
    game.Running().SetFocus(false);
    EXPECT_EQ(Preferences().GetFloat(Key("reviewplaytime")), 5);
}

TEST_F(ReviewTest, EachListedStageAsksOnceEvenAfterOneThatEndsLikeIt)
{
    const std::string byStage = R"("ConditionType": "Stage", "StageConditionList": [1, 11], "MaxRequestCount": 9)";
    Launch(byStage);
    // Braces evaluate the calls from left to right. Stage 1 comes after 11, whose stored form
    // "11," also ends in "1,", so a plain text search would wrongly take stage 1 as asked.
    EXPECT_THAT((std::vector{Asks(2), Asks(11), Asks(11), Asks(1)}), ElementsAre(false, true, false, true));
    Launch(byStage);
    EXPECT_FALSE(Asks(1) || Asks(11));
    EXPECT_EQ(Preferences().GetText(Key("stagecondition")), "11,1,");
}

TEST_F(ReviewTest, AgreeingOpensTheStoreRunsTheActionOnReturnAndEndsTheAsking)
{
    // Without a play time condition the question is due at once, and the limit of 9 is far off, so
    // the refusal at the end comes from the agreement.
    const std::string always = R"("ConditionType": "Time", "MaxRequestCount": 9)";
    Launch(always);
    int accepted = 0;
    const auto leaveAndReturn = [&] {
        game.Running().SetFocus(false);
        game.Running().SetPaused(false);
        game.Running().SetFocus(true);
    };
    ASSERT_TRUE(Review().IsRequestReview(1, [&] { ++accepted; }));
    Review().OnClickReviewNo();
    leaveAndReturn();

    ASSERT_TRUE(Review().IsRequestReview(1, [&] { ++accepted; }));
    Review().OnClickReviewOk();
    EXPECT_THAT(openedUrls, ElementsAre(StorePage));
    EXPECT_EQ(accepted, 0);
    leaveAndReturn();
    leaveAndReturn();
    EXPECT_EQ(accepted, 1);

    Launch(always);
    EXPECT_FALSE(Asks());
}
