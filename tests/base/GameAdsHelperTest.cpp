/*
 * Follows rewarded and interstitial ads from the request to the callback that reports success or
 * failure. The fixture launches the ad and analytics services and initialises the helper, and the
 * tests then watch, cut short or break the ads. Outcomes gather in one list, and analytics events
 * are compared beside it.
 */
#include "base/GameAdsHelper.h"

#include "game/Data/GameEnums.h"
#include "support/game/ServiceTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class GameAdsHelperTest : public ServiceTest
{
protected:
    GameAdsHelperTest()
    {
        LaunchWith(R"("AdsManager": {"kGameSetting": {}, "kIsRewardVideoActive": true, "kIsInterstitialActive": true,
                                     "kIsBannerActive": true},
                      "GameAdsHelper": {}, "AnalyticsManager": {"kGameSetting": {}}, "AppsFlyerController": {})");
        GameAdsHelper::Instance()->Init();
    }

    AdCallbacks Recording()
    {
        // Both outcomes go into the same list, so a repeated or contradictory callback shows up as
        // an extra entry.
        return {{true, [this] { results.push_back(true); }}, {false, [this] { results.push_back(false); }}};
    }

    void RequestReward() { GameAdsHelper::Instance()->OnRewardedAd(Recording(), eTrackAdsType::ResBonus); }

    std::vector<bool> results;
};

} // namespace

TEST_F(GameAdsHelperTest, ClosingEarlyIsAFailureAndWatchingToTheEndOneSuccess)
{
    // The ads load during this short run; a request made without it fails at once, as the next
    // test shows.
    game.Run(0.1f);
    RequestReward();
    WatchFor(4.9f);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(TakeEvents(), IsEmpty());

    RequestReward();
    WatchToTheEnd();
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_THAT(TakeEvents(), ElementsAre("af_ads_result_bonus"));
}

TEST_F(GameAdsHelperTest, FailsAtOnceWithNothingLoadedAndLaterWhenTheDisplayFails)
{
    RequestReward();
    EXPECT_THAT(results, ElementsAre(false));

    game.Run(0.1f);
    // The ad is loaded this time, so the request passes the first check and the failure comes from
    // the display.
    Advertisements().DisplayErrors[AdFormat::Rewarded] = AdError::NoNetwork;
    RequestReward();
    game.Run(1);
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(GameAdsHelperTest, FailedLoadsOfOtherFormatsLeaveTheRewardAlone)
{
    game.Run(0.1f);
    RequestReward();
    game.Run(1);
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Banner})
    {
        // These loads fail while the rewarded ad is still open, so a failure handler shared
        // between formats would add a false to the results.
        Advertisements().LoadErrors[format] = AdError::NoNetwork;
        Advertisements().Load(format, "background");
    }
    WatchToTheEnd();
    EXPECT_THAT(TestLog::Get().LinesWith("Banner ad failed to load"), testing::SizeIs(1));
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(GameAdsHelperTest, AnInterstitialSucceedsWhenItIsClosed)
{
    game.Run(0.1f);
    GameAdsHelper::Instance()->OnInterstitialAd(Recording(), eTrackAdsType::None);
    // Closing after one second is enough for an interstitial, where a rewarded ad would have
    // failed. Tracked as None, it sends no event.
    WatchFor(1);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(TakeEvents(), IsEmpty());
}
