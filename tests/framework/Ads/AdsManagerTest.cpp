/*
 * Runs the ad manager against the test's advertising service and checks its readiness and the
 * order of its log lines and events. A test launches the game with one format enabled through
 * Start, lets frames run until the service is up, and then shows ads or makes loads fail. Trace
 * turns events into log lines, so that their place among the manager's own lines can be checked.
 * TakeLines hands over what was logged, and tests also call it to drop the lines of the start.
 */
#include "framework/Ads/AdsManager.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "support/game/ServiceTest.h"

using namespace engine;
using OrvaneBase::AdsManager;
using namespace testing;

namespace
{

class AdsManagerTest : public ServiceTest
{
protected:
    /// Launches with one format enabled, and starts the service, which is up a frame later.
    void Start(const std::string& flag, const std::string& sharedInfo = "{}")
    {
        // sharedInfo is pasted in as raw JSON, so it must be a whole object, and flag must be the
        // name of the field that switches the format on.
        LaunchWith(R"("AdsManager": {"kGameSetting": {"SharedInfo": )" + sharedInfo + "}, \"" + flag + "\": true}",
                   R"({"Template": "screens/advertisement_banner.json"})");
        Ads().AdsInitialize();
    }

    static AdsManager& Ads() { return *AdsManager::Instance(); }

    /// Makes the notification show in the log, among the manager's own lines.
    static void Trace(AdsManager::OnAdEvent& notification, const char* name)
    {
        // The handler keeps the bare pointer, so the name has to outlive the events; the tests
        // pass literals.
        notification.Add({&Ads(), [name] { Log::Info("raised {}", name); }});
    }
};

} // namespace

TEST_F(AdsManagerTest, StartsOnceAndSetsUpOnlyTheEnabledFormats)
{
    Start("kIsRewardVideoActive", R"({"appLovinSdkKey": "secret"})");
    EXPECT_THAT(TakeLines(), Each(Not(HasSubstr("secret"))));
    EXPECT_FALSE(Ads().IsRewardedAdReady());
    game.Run(0.1f);
    // A second call must change nothing: the lines for the set-up and the load each appear once
    // below. The first line there comes from the readiness check made before the service was up,
    // the last two from asking for formats that are off.
    Ads().AdsInitialize();
    EXPECT_TRUE(Ads().IsRewardedAdReady());
    EXPECT_FALSE(Ads().IsInterstitialReady());
    Ads().ShowBanner();
    EXPECT_THAT(TakeLines(),
                ElementsAre("AppLovin Max SDK가 준비되지 않았습니다.", "AppLovin MAX SDK Initialized",
                            "Load Rewarded Ad", "advertisements: load Rewarded Rewarded_Android", "Rewarded ad loaded",
                            "전면 광고를 활성화 했는지 확인 하세요.", "배너 광고를 활성화 했는지 확인 하세요."));
}

TEST_F(AdsManagerTest, AFormatWithoutAPlacementIsNeverReady)
{
    Start("kIsRewardVideoActive", R"({"appLovin_PlacementID_AOS_Reward": ""})");
    game.Run(0.1f);
    EXPECT_FALSE(Ads().IsRewardedAdReady());
    // With a prefix, TakeLines gives the lines that start with it, and cuts the prefix off.
    EXPECT_THAT(TakeLines("GameSetting.SharedInfo."),
                ElementsAre("appLovin_PlacementID_AOS_Reward 설정값이 없습니다."));
}

TEST_F(AdsManagerTest, ARewardComesBeforeTheDismissalAndTheNextLoadAfterIt)
{
    Start("kIsRewardVideoActive");
    game.Run(0.1f);
    Trace(Ads().OnRewardVideoAdReceivedReward, "reward");
    Trace(Ads().OnRewardVideoHidden, "hidden");
    Trace(Ads().OnRewardVideoNotReady, "not ready");
    TakeLines();
    Ads().ShowRewardedAd();
    // The first ad is still on, so this call raises the not-ready event and starts no second show.
    Ads().ShowRewardedAd();
    WatchFor(20);
    EXPECT_THAT(TakeLines(),
                ElementsAre("Show Rewarded Ad", StartsWith("advertisements: show"), "raised not ready", "Ad not ready",
                            "Rewarded ad displayed", "Rewarded ad revenue paid", "Rewarded ad received reward",
                            "raised reward", "Rewarded ad dismissed", "raised hidden", "Load Rewarded Ad",
                            StartsWith("advertisements: load"), "Rewarded ad loaded"));
}

TEST_F(AdsManagerTest, AnInterstitialIsReloadedBeforeItsDismissalIsRaised)
{
    Start("kIsInterstitialActive");
    game.Run(0.1f);
    Trace(Ads().OnInterstitialHidden, "hidden");
    TakeLines();
    Ads().ShowInterstitial();
    WatchToTheEnd();
    // The hidden event finds the next load asked for but not finished. A rewarded ad does it the
    // other way round and raises the event before it loads.
    EXPECT_THAT(TakeLines(), ElementsAre("ShowInterstitial", StartsWith("advertisements: show"), "Interstitial Display",
                                         "Interstitial revenue paid", "Interstitial dismissed", "Loading...",
                                         StartsWith("advertisements: load"), "raised hidden", "Interstitial loaded"));
}

TEST_F(AdsManagerTest, RewardedLoadsAreGivenUpAfterThirtyRealSecondsOfFailure)
{
    Start("kIsRewardVideoActive");
    Trace(Ads().OnRewardVideoTryAgainFailed, "given up");
    // At half speed, 30 real seconds are 15 of game time, so a limit kept in game time would not
    // be reached in the 30.5 seconds of failure below.
    Time::Get().Scale = 0.5f;
    Advertisements().LoadErrors[AdFormat::Rewarded] = AdError::NoNetwork;
    game.Run(25);
    // More than 100 failures in 25 seconds means a new try at least every quarter of a second on
    // average.
    EXPECT_THAT(TakeLines("Rewarded ad failed to load with error code: "), AllOf(SizeIs(Gt(100)), Each("NoNetwork")));

    // A success ends the streak, so the next failure has the whole time again.
    Advertisements().LoadErrors.clear();
    game.Run(1);
    Advertisements().LoadErrors[AdFormat::Rewarded] = AdError{77};
    // The ad that is loaded by now fails to display, which starts the next load, and that one
    // fails too. The log shows this code as its number.
    Advertisements().DisplayErrors[AdFormat::Rewarded] = AdError{78};
    Ads().ShowRewardedAd();
    // 25 and 29.5 seconds of failure are more than the limit together, but the new streak is only
    // 29.5 long. One second more takes it past 30.
    game.Run(29.5f);
    EXPECT_THAT(TakeLines(),
                AllOf(Contains("Rewarded ad failed to display with error code: 78"), Not(Contains("raised given up"))));
    game.Run(1);
    Advertisements().LoadErrors.clear();
    // Loads could succeed again, but after giving up the manager asks for none, so the ad stays
    // unready.
    game.Run(5);
    EXPECT_THAT(TakeLines("raised "), ElementsAre("given up"));
    EXPECT_FALSE(Ads().IsRewardedAdReady());
}

TEST_F(AdsManagerTest, InterstitialLoadsAreNeverGivenUp)
{
    Start("kIsInterstitialActive");
    Advertisements().LoadErrors[AdFormat::Interstitial] = AdError::NoneAvailable;
    // Twice the time after which rewarded loads are given up. The ad is then ready within 0.2
    // seconds, so the tries must have gone on.
    game.Run(60);
    EXPECT_FALSE(Ads().IsInterstitialReady());
    Advertisements().LoadErrors.clear();
    game.Run(0.2f);
    EXPECT_TRUE(Ads().IsInterstitialReady());
}

TEST_F(AdsManagerTest, TheBannerIsOnTheScreenOnlyWhileShown)
{
    Start("kIsBannerActive");
    game.Run(0.1f);
    EXPECT_TRUE(Ads().IsBannerReady());
    EXPECT_FALSE(game.CanTap("Banner/Strip"));
    TakeLines();
    // Hiding a hidden banner and showing a shown one do not reach the service, which logs one show
    // and one hide in all.
    Ads().HideBanner();
    Ads().ShowBanner();
    Ads().ShowBanner();
    EXPECT_TRUE(game.CanTap("Banner/Strip"));
    EXPECT_EQ(Scene::Get().FindFirst<Image>()->Color, (Color{0, 0, 0, 1}));
    Ads().HideBanner();
    EXPECT_FALSE(game.CanTap("Banner/Strip"));
    EXPECT_THAT(TakeLines("advertisements: "), ElementsAre("show banner Banner_Android", "hide banner Banner_Android"));
}
