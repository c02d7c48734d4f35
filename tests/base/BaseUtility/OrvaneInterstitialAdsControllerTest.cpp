/*
 * Checks when interstitials fall due, by launching with pacing data, moving the fixture's clock
 * and playing on. Play turns a run of plays into dots and crosses, so the expected pacing reads as
 * a pattern. The counters live in the preferences, so within a test they carry over from one
 * launch to the next.
 */
#include "base/BaseUtility/OrvaneInterstitialAdsController.h"

#include "support/game/ServiceTest.h"

using namespace std::chrono_literals;

namespace
{

class PacingTest : public ServiceTest
{
protected:
    void Launch(const std::string& mode, const std::string& tiers)
    {
        // Several tiers need commas between them, and an empty string gives an empty list.
        LaunchWith(R"("OrvaneInterstitialAdsController": {"ProjectKey": "Game", "AdsType": ")" + mode +
                   R"(", "DataList": [)" + tiers + "]}");
    }

    static OrvaneInterstitialAdsController& Pacing() { return *OrvaneInterstitialAdsController::Instance(); }

    /// "x" for each play after which an interstitial is due, and "." for each other.
    static std::string Play(int count)
    {
        std::string answers;
        for (int i = 0; i < count; ++i)
        {
            // Asking with false uses up no play, so the second call must give the same answer
            // while it does the counting.
            const bool forecast = Pacing().IsInterstitialAds(false);
            EXPECT_EQ(Pacing().IsInterstitialAds(true), forecast);
            answers += forecast ? 'x' : '.';
        }
        return answers;
    }
};

} // namespace

TEST_F(PacingTest, EachNewDayRefillsTheFreePlaysOfItsTier)
{
    const std::string tiers =
        R"({"Day": 0, "FreeCnt": 2, "IntervalStage": 3}, {"Day": 3, "FreeCnt": 1, "IntervalStage": 2})";
    struct Visit
    {
        std::chrono::minutes Later;
        int Days;
        std::string Plays;
    };
    // Seven plays end one past the second cross, so a minute later one more dot precedes the next.
    // Ten days away add just one to the day count, and day 3 switches to the tier with one free
    // play and an interval of 2.
    for (const Visit& visit : {Visit{0h, 1, "..x..x."}, {1min, 1, ".x"}, {240h, 2, "..x"}, {24h, 3, ".x.x"}})
    {
        now += visit.Later;
        Launch("Stage", tiers);
        EXPECT_EQ(Preferences().GetInt("Game_days"), visit.Days);
        EXPECT_EQ(Preferences().GetText("Game_last"), engine::Culture::Get().ShortDateText(now));
        EXPECT_EQ(Play(static_cast<int>(visit.Plays.size())), visit.Plays);
    }
}

TEST_F(PacingTest, TimeModeWaitsOutTheIntervalSinceTheLastAdvertisement)
{
    const std::string tier = R"({"FreeCnt": 1, "IntervalTime": 60})";
    Launch("Time", tier);
    now += 61s;
    EXPECT_EQ(Play(3), ".xx");
    EXPECT_EQ(Preferences().GetInt("Game_remain"), -1);

    Pacing().SetLastAdsViewDateTimeToNow();
    // The interval must be exceeded: 60 seconds after the last view is too early, 61 is enough.
    now += 60s;
    Launch("Time", tier);
    EXPECT_EQ(Play(1), ".");
    now += 1s;
    EXPECT_EQ(Play(1), "x");

    Preferences().SetText("Game_view", "31.12.2020, 23:59:59");
    EXPECT_EQ(Play(1), ".");
}

TEST_F(PacingTest, WithoutTiersNothingIsStoredOrDue)
{
    Launch("Stage", "");
    Pacing().SetLastAdsViewDateTimeToNow();
    Pacing().SubtractRemainPlayCountForAds();
    EXPECT_EQ(Play(2), "..");
    EXPECT_EQ(game.Data.Read("preferences.json"), "");
    EXPECT_THAT(TestLog::Get().TakeErrors(), testing::ElementsAre("Invalid Interstitial Ads Controller Data!!"));
}

TEST_F(PacingTest, ANegativeDayCountIsReadAsNoneAndLogged)
{
    // The count is read as 0 and the unreadable date as another day, so this launch makes it day
    // 1.
    game.Data.Write("preferences.json", R"({"Game_days": -5, "Game_last": "long ago"})");
    Launch("Stage", R"({"Day": 0, "FreeCnt": 2, "IntervalStage": 3})");
    EXPECT_EQ(Preferences().GetInt("Game_days"), 1);
    EXPECT_EQ(Play(3), "..x");
    EXPECT_THAT(TakeLines(), testing::ElementsAre(testing::HasSubstr("Game_days holds -5")));
}
