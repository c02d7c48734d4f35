/*
 * Launches the analytics back ends, mostly beside their manager, and checks the lines that their
 * services log. The manager's settings start the back ends, and an event given to the manager is
 * handed on to them in the order in which they stand among the components. A purchase goes
 * straight to its back end.
 */
#include "framework/Analytics/AnalyticsManager.h"

#include "framework/Analytics/AppsFlyerController.h"
#include "support/game/ServiceTest.h"

using namespace engine;
using namespace OrvaneBase;
using testing::ElementsAre;
using testing::StartsWith;

namespace
{

using AnalyticsTest = ServiceTest;

// Ends in a comma, since the tests paste the back ends' components right behind it.
const std::string Manager =
    R"("AnalyticsManager": {"kGameSetting": {"SharedInfo": {"appsFlyerDevKey": "secret", "itunesAppID": "42"}}},)";

} // namespace

TEST_F(AnalyticsTest, EveryBackEndGetsEveryEventInComponentOrder)
{
    LaunchWith(Manager + R"("GameAnalyticsController": {}, "AppsFlyerController": {"GetConversionData": true})");
    game.Step();
    EXPECT_THAT(TakeLines(),
                ElementsAre("analytics: initialize", "attribution: debug false", "attribution: initialize 42",
                            "attribution: start", StartsWith("attribution: didReceiveConversionData {")));

    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    analytics.TrackingEvent("af_sector_3");
    // A score of 0 logs the level as started, 300 as completed. The number is padded to three
    // digits, 5 to Level_005, and 1234 stays whole.
    analytics.LevelEvent(5, 0);
    analytics.LevelEvent(1234, 300);
    // The timers show up in the analytics lines alone, as TrackingEvent does in the attribution
    // lines.
    analytics.AdStartTimerEvent("a");
    analytics.AdPauseTimerEvent("b");
    analytics.AdResumeTimerEvent("c");
    EXPECT_THAT(TakeLines(),
                ElementsAre("attribution: event af_sector_3", "analytics: start Level_005 Level_Progress",
                            "attribution: event af_level_achieved af_level=5 af_score=0",
                            "analytics: complete Level_1234 Level_Progress with 300",
                            "attribution: event af_level_achieved af_level=1234 af_score=300",
                            "analytics: start timer a", "analytics: pause timer b", "analytics: resume timer c"));
}

TEST_F(AnalyticsTest, APurchaseFollowsTheCultureAndLeavesEmptyTextsOut)
{
    game.Setup.CultureName = "de_DE";
    LaunchWith(R"("AppsFlyerController": {})");
    // German text puts a comma into the revenue, 1,99, while the price of 1200 gets no grouping
    // mark.
    Scene::Get().FindFirst<AppsFlyerController>()->PurchaseEvent(1.99f, 1200, "EUR", "gold", 2, "pack", "", "r1");
    EXPECT_THAT(TakeEvents(),
                ElementsAre("af_purchase af_revenue=1,99 af_price=1200 af_currency=EUR af_content_id=gold "
                            "af_quantity=2 af_content_type=pack af_receipt_id=r1"));
}

TEST_F(AnalyticsTest, AnIPhoneAsksForConsentBeforeTheAnalyticsStart)
{
    // Has to be set before the launch, since consent is asked for during the start.
    game.Setup.Host.Kind = Platform::IPhone;
    LaunchWith(Manager + R"("GameAnalyticsController": {})");
    game.Step();
    EXPECT_THAT(TakeLines("analytics: "), ElementsAre("request tracking consent", "initialize"));
}

TEST_F(AnalyticsTest, WithoutSettingsNothingStartsButEventsStillPass)
{
    LaunchWith(R"("AnalyticsManager": {}, "AppsFlyerController": {})");
    // The back end was not initialized, as its lines show, but the event is passed on to it all
    // the same.
    AnalyticsManager::Instance()->TrackingEvent("late");
    EXPECT_THAT(TestLog::Get().TakeErrors(), ElementsAre(StartsWith("AnalyticsManager에 GameSetting.asset")));
    EXPECT_THAT(TakeLines("attribution: "), ElementsAre("event late"));
}
