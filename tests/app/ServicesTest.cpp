/*
 * Plays the game in process and checks what its advertisements, attribution events, notifications,
 * review prompt and key handling leave behind in the log, the interface and the list of opened
 * addresses. ShippedServicesTest hands the host a clock and an address opener of its own, so a
 * test passes hours by adding to one member. EveryRewardTest makes the same tour with
 * advertisements and with the skip flag, and calls ExpectReward after each button. Taking events
 * from the log removes them, so each step has to collect its own before the next one starts.
 */
#include "engine/audio/Audio.h"
#include "engine/services/local/LocalNotifications.h"
#include "framework/GameSetting.h"
#include "framework/NotificationManager.h"
#include "game/Data/UpgradeTracks.h"
#include "game/scene/FieldItemController.h"
#include "support/game/ScreenTest.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace
{

using Events = std::vector<std::string>;

/// The services as the shipped scene places them, on a wall clock that the test moves.
class ShippedServicesTest : public ScreenTest
{
protected:
    ShippedServicesTest()
    {
        // The clock is read afresh at each call, so changing the member is enough to move time for
        // a running game.
        game.Setup.Host.WallClock = [this] { return now; };
        game.Setup.Host.OpenUrl = [this](const std::string& url) { openedUrls.push_back(url); };
    }

    /// The game reads the clock as it quits, so it must go first.
    ~ShippedServicesTest() override { game.Quit(); }

    // A second call returns only what was logged since the first, so events that one step leaves
    // behind spoil the comparison of the next.
    static Events TakeEvents() { return TestLog::Get().TakeLines("attribution: event "); }

    void EndARun()
    {
        StartQuietRun();
        RunOutOfTime();
    }

    // Members of a derived class are destroyed before those of its base, and the clock callback
    // still reads this one while the game quits; hence the explicit Quit in the destructor.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    std::vector<std::string> openedUrls;
};

/// The parameter is the skip flag.
class EveryRewardTest : public ShippedServicesTest, public testing::WithParamInterface<bool>
{
protected:
    // With the flag false an advertisement is open, and must be finished before its events are
    // compared. With the flag true there is nothing to finish and no event may appear, while the
    // callers still check that the reward itself arrived.
    void ExpectReward(const Events& events)
    {
        if (!GetParam())
            FinishAdvertisement();
        // Whole lists are compared, so an extra event, a repeated one or a different order fails
        // too.
        EXPECT_EQ(TakeEvents(), GetParam() ? Events() : events);
    }

    void TakeUpgrades()
    {
        // The first string picks the widget and the second ends the event name, and they differ
        // for health: BuyHealthAdButton sends af_ads_upg_player_hp.
        const std::pair<std::string, std::string> stats[] = {
            {"Speed", "speed"}, {"Attack", "attack"}, {"Health", "hp"}};
        // The endings are appended as they stand, and the last has no underscore: FlameThrower is
        // expected to send af_ads_upg_weaponflamethrower, where Pistol sends
        // af_ads_upg_weapon_pistol.
        const std::pair<std::string, std::string> weapons[] = {{"Pistol", "_pistol"},
                                                               {"Rifle", "_rifle"},
                                                               {"ShotGun", "_shotgun"},
                                                               {"Launcher", "_launcher"},
                                                               {"FlameThrower", "flamethrower"}};

        Progress().ClearAdvertiseUpgradde(true);
        // With an empty purse, none of the levels gained below can have been paid for in gold.
        SetLobbyGold(0);
        for (const auto& [row, event] : stats)
        {
            game.Tap("Buy" + row + "AdButton");
            ExpectReward({"af_ads_upg_player", "af_ads_upg_player_" + event});
        }
        game.Tap("WeaponTabButton");
        for (const auto& [row, event] : weapons)
        {
            game.Tap("Buy" + row + "AdButton");
            ExpectReward({"af_ads_upg_weapon", "af_ads_upg_weapon" + event});
        }
        ForEachTrack([](auto track) { EXPECT_EQ(Progress().Level(track), 2); });
    }

    void TakeOffers()
    {
        Ui().OpenWeaponSpecialOffer(Tables().GetWeaponData(2), Tables().GetWeaponData(4));
        game.Tap("WeaponOfferAdButton");
        ExpectReward({"af_ads_specialoffer", "af_ads_specialoffer_weapon"});
        for (const bool isGold : {true, false})
        {
            Ui().OpenItemSpecialOffer(isGold, 1);
            game.Tap("ItemOfferAdButton");
            ExpectReward({"af_ads_specialoffer", isGold ? "af_ads_specialoffer_gold" : "af_ads_specialoffer_hp"});
        }
    }

    void WalkIntoAnAdvertisedWeapon()
    {
        const Handle<FieldItemController> weapon = Flow().FieldWeaponAdList.at(0);
        // Copied before the walk, since the handle may be empty once the weapon has been taken.
        const int key = RoundToInt(weapon->UseValue);
        // The weapon's own x and z serve as the direction, which leads to it from the origin.
        // Walking elsewhere first would call for the difference of the two positions.
        game.PushStick(glm::normalize(Vec2(weapon->Object().Position().x, weapon->Object().Position().z)));
        // A pickup shows as an item that is gone or one marked as used; the empty handle is tested
        // first, because nothing can be read through it.
        ASSERT_TRUE(game.RunUntil([&] { return !weapon || weapon->IsUsed; }, 10));
        game.ReleaseStick();
        ExpectReward({"af_ads_ingame_weapon"});
        EXPECT_EQ(Squad().CurrentWeaponData->INDEX, key);
    }
};

} // namespace

TEST_P(EveryRewardTest, SendsExactlyItsEventsUnlessAdvertisementsAreSkipped)
{
    Progress().SetIsSkip_AD(GetParam());
    TakeUpgrades();
    game.Tap("RecruitAdButton");
    ExpectReward({"af_ads_unit_bonus"});

    StartQuietRun();
    // The unit recruited in the lobby shows in the run, as a squad of two.
    EXPECT_EQ(Squad().CurrentUnitCount, 2);
    TakeOffers();
    WalkIntoAnAdvertisedWeapon();

    RunOutOfTime();
    const int gold = Progress().Gold();
    game.Tap("ResultAdButton");
    ExpectReward({"af_ads_result_bonus"});
    // The button alone must bring more than the sector's reward: from 100 gold with a reward of
    // 50, 150 would fail and 151 would pass.
    EXPECT_GT(Progress().Gold(), gold + Flow().CurrentSectorData->SECTOR_REWARD_VALUE);
}

INSTANTIATE_TEST_SUITE_P(Skipped, EveryRewardTest, testing::Bool());

TEST_F(ShippedServicesTest, TheBattleStandsStillAndSilentUnderAnAdvertisement)
{
    StartQuietRun();
    const float timeLeft = Ui().RemainTime;
    Flow().OnRewardedAd();
    game.Run(6);
    // Exact equality is meant: a single frame taken off the time would break it.
    EXPECT_EQ(Ui().RemainTime, timeLeft);
    EXPECT_TRUE(Audio::Get().IsSuspended);
    EXPECT_FALSE(game.CanTap("PauseButton"));

    game.Tap("AdvertisementCollectButton");
    game.Run(0.1f);
    EXPECT_LT(Ui().RemainTime, timeLeft);
    EXPECT_FALSE(Audio::Get().IsSuspended);
    EXPECT_TRUE(game.CanTap("PauseButton"));
}

TEST_F(ShippedServicesTest, OnlyANewBestSectorIsReported)
{
    // The same sector is played twice. The first pass sets a new best and the second only equals
    // it, so the second expects an empty list.
    for (const Events& events : {Events{"af_sector_3"}, Events{}})
    {
        StartQuietRun();
        Flow().SectorSetting(4);
        RunOutOfTime();
        EXPECT_EQ(TakeEvents(), events);
        Ui().OnClickGoHomeBtnFromResult();
    }
}

TEST_F(ShippedServicesTest, GoingAwayAndComingBackReachesTheNotificationsAndTheSocialNetwork)
{
    OrvaneBase::NotificationManager::Instance()->AddNotification("The horde is back", 1h, "", "", "");
    // Takes the activation of the launch out of the log, so that the one counted at the end
    // belongs to the return.
    EXPECT_THAT(TestLog::Get().TakeLines("social network: report activation"), SizeIs(1));

    game.Running().SetFocus(false);
    game.Running().SetPaused(true);
    ASSERT_THAT(LocalNotifications::Get().Scheduled(), SizeIs(1));
    EXPECT_EQ(LocalNotifications::Get().Scheduled()[0].Title, "Sector Ten");

    game.Running().SetPaused(false);
    game.Running().SetFocus(true);
    EXPECT_THAT(LocalNotifications::Get().Scheduled(), IsEmpty());
    EXPECT_THAT(TestLog::Get().TakeLines("social network: report activation"), SizeIs(1));
}

TEST_F(ShippedServicesTest, TheReviewPromptCoversTheResultAfterTenMinutesInTheForeground)
{
    // Six minutes in the foreground and five hours out of focus must count as 6, not as 306, which
    // leaves the total short of ten.
    now += 6min;
    game.Running().SetFocus(false);
    now += 5h;
    game.Running().SetFocus(true);
    EndARun();
    game.Run(1);
    EXPECT_FALSE(game.CanTap("ReviewOkButton"));

    // The total has to outlast this launch: 6 + 5 = 11 minutes passes ten, while 5 alone would not
    // bring the prompt up.
    game.LaunchToLobby();
    now += 5min;
    EndARun();
    game.Run(1);
    EXPECT_FALSE(game.CanTap("ResultAdButton"));
    game.Tap("Star3Button");
    game.Tap("ReviewOkButton");
    EXPECT_THAT(openedUrls, ElementsAre("https://store.example.com/store/apps/details?id=com.example.sectorten"));
    EXPECT_TRUE(game.CanTap("ResultAdButton"));
}

TEST_F(ShippedServicesTest, NoKeyReachesTheLog)
{
    const auto settings = Assets::Get().Load<OrvaneBase::GameSetting>("settings/game_setting.json");
    const std::string log = game.Data.Read("game.log");
    // Proves that the log did record the setting of a key; without it, the checks below would also
    // pass on an empty log.
    ASSERT_THAT(log, testing::HasSubstr("set key"));
    for (const std::string& key : {settings->SharedInfo->appLovinSdkKey, settings->SharedInfo->appsFlyerDevKey})
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(key)));
}
