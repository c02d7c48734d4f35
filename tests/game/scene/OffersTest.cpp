/*
 * Checks the panels that interrupt a run to offer gold, health or a weapon, with a free choice and
 * a better one for an advertisement. Opening a panel stops the battle, and taking a choice pays
 * it, closes the panel and lets time run again. The tests follow both ways out, and also the ones
 * that fail: an advertisement cut short or not available, and a run that ends while a panel or an
 * advertisement is up.
 */
#include "support/game/ScreenTest.h"

using namespace engine;

namespace
{

class OffersTest : public ScreenTest
{
protected:
    // The flag is set before the run so that the squad has two soldiers, which the amounts in the
    // health test assume.
    void SetUp() override
    {
        ScreenTest::SetUp();
        Progress().IsWatchAD_StartUnit = true;
        StartQuietRun();
    }

    static const TableWeaponData& Weapon(WeaponDetailType kind)
    {
        return Tables().GetWeaponData(Tables().GetWeaponIndex(kind));
    }

    static void OpenWeaponOffer()
    {
        Ui().OpenWeaponSpecialOffer(Weapon(WeaponDetailType::TwoHandGun), Weapon(WeaponDetailType::BurstRifle));
    }

    static WeaponDetailType Held() { return Squad().CurrentWeaponData->WEAPON_DETAIL_TYPE; }
    // A closed panel is not enough: the time scale must be back at 1, or the battle would stay
    // frozen.
    static bool IsBackInPlay() { return !Ui().IsOfferOpen() && Time::Get().Scale == 1; }
};

TEST_F(OffersTest, GoldGoesToTheRunAndToTheSaveWithHalvesToTheEvenNeighbour)
{
    int total = 0;
    // Halves go to the even number: 12.5 pays 12 and 13.5 pays 14, so the run's gold is 12 and
    // then 26.
    for (const auto& [value, paid] : {std::pair(12.5f, 12), {13.5f, 14}})
    {
        Ui().OpenItemSpecialOffer(true, value);
        game.Tap("ItemOfferTakeButton");
        EXPECT_EQ(Flow().PlayerGold, total += paid);
    }

    Tables().Offer_GoldRewardMultiValue = 2;
    const int advertised = 2 * Flow().CurrentSectorData->SECTOR_REWARD_VALUE;
    // The value of 1 does not affect the advertised amount, which is the sector's reward times the
    // multiplier set above.
    Ui().OpenItemSpecialOffer(true, 1);
    EXPECT_EQ(Ui().Offer_ItemOfferText->Value, Ui().GetCommaText(advertised));
    WatchAdvertisement("ItemOfferAdButton");
    EXPECT_EQ(Flow().PlayerGold, total + advertised);
    EXPECT_EQ(Progress().Gold(), total + advertised);
    EXPECT_EQ(TimesReported("af_ads_specialoffer_gold"), 1);
    EXPECT_TRUE(IsBackInPlay());
}

TEST_F(OffersTest, ADoubleTapOnTheFreeChoicePaysItOnce)
{
    Ui().OpenItemSpecialOffer(true, 10);
    game.DoubleTap("ItemOfferTakeButton");
    game.Run(0.5f);
    EXPECT_EQ(Flow().PlayerGold, 10);
    EXPECT_TRUE(IsBackInPlay());
}

TEST_F(OffersTest, HealthHealsByItsShareOrForAnAdvertisementInFull)
{
    const float full = Tables().UnitMaxHp;
    // The squad has 2 soldiers' worth of health and drops to 1.1. The offer of 0.3 is a share of
    // one soldier's health, so it gives 1.4; a share of the whole squad's would give 1.7.
    Squad().PlayerTakeDamage(0.9f * full);
    Ui().OpenItemSpecialOffer(false, 0.3f);
    EXPECT_EQ(Ui().Offer_ItemDefaultText->Value + Ui().Offer_ItemOfferText->Value, "30%100%");
    game.Tap("ItemOfferTakeButton");
    EXPECT_NEAR(Squad().PlayerHP, 1.4f * full, 0.01f);

    Ui().OpenItemSpecialOffer(false, 0.3f);
    WatchAdvertisement("ItemOfferAdButton");
    EXPECT_EQ(Squad().PlayerHP, 2 * full);
    EXPECT_EQ(TimesReported("af_ads_specialoffer_hp"), 1);
    EXPECT_TRUE(IsBackInPlay());
}

TEST_F(OffersTest, TheWeaponPickedUpIsFreeAndTheBetterOneCostsAnAdvertisement)
{
    OpenWeaponOffer();
    const SceneObject& picked = Ui().Offer_WeaponDefaultIcon->Object();
    const SceneObject& offered = Ui().Offer_WeaponOfferIcon->Object();
    EXPECT_EQ(picked.LocalPosition().x, 84);
    EXPECT_EQ(picked.LocalEulerAngles().z, 0);
    EXPECT_EQ(offered.LocalPosition().x, -50);
    // A tilt of -20 degrees, read back in the range from 0 to 360.
    EXPECT_NEAR(offered.LocalEulerAngles().z, 340, 0.01f);
    game.Tap("WeaponOfferTakeButton");
    EXPECT_EQ(Held(), WeaponDetailType::TwoHandGun);

    OpenWeaponOffer();
    WatchAdvertisement("WeaponOfferAdButton");
    EXPECT_EQ(Held(), WeaponDetailType::BurstRifle);
    EXPECT_EQ(TimesReported("af_ads_specialoffer_weapon"), 1);
    EXPECT_TRUE(IsBackInPlay());
}

TEST_F(OffersTest, AnAdvertisementClosedEarlyOrUnavailableLeavesTheOfferOpenAndTheBattleStill)
{
    const std::pair<std::string, std::function<void()>> offers[] = {
        {"Item", [] { Ui().OpenItemSpecialOffer(true, 5); }},
        {"Item", [] { Ui().OpenItemSpecialOffer(false, 0.1f); }},
        {"Weapon", OpenWeaponOffer},
    };
    // Leaves room to heal, so that taking the health offer changes the holdings in both passes.
    Squad().PlayerTakeDamage(Tables().UnitMaxHp / 2);
    const auto holdings = [] { return std::tuple(Flow().PlayerGold, Squad().UnitHP, Held()); };
    const auto failThenTake = [&](const std::function<void(const std::string&)>& fail) {
        for (const auto& [kind, open] : offers)
        {
            const auto before = holdings();
            // The clock must still show this after the failed advertisement, which proves that
            // time stood still behind the panel.
            const float time = Ui().RemainTime;
            open();
            fail(kind + "OfferAdButton");
            EXPECT_EQ(holdings(), before);
            EXPECT_NEAR(Ui().RemainTime, time, 0.01f);
            EXPECT_FALSE(game.CanTap("PauseButton"));
            game.Tap(kind + "OfferTakeButton");
            EXPECT_NE(holdings(), before);
            EXPECT_TRUE(IsBackInPlay());
        }
        // Taking the weapon offer left the two-handed gun in the squad's hands. Without this
        // change, taking it in the second pass would leave the holdings equal and fail the check.
        Battlefield::Equip(WeaponDetailType::OneHandGun);
    };

    failThenTake([&](const std::string& button) { WatchAdvertisement(button, 2); });
    // Both showing and loading fail from here on, so the second pass covers an advertisement that
    // cannot appear at all.
    LocalAdvertisements::Get().DisplayErrors[AdFormat::Rewarded] = AdError::NoNetwork;
    LocalAdvertisements::Get().LoadErrors[AdFormat::Rewarded] = AdError::NoNetwork;
    failThenTake([&](const std::string& button) {
        game.Tap(button);
        game.Run(1);
    });
    EXPECT_EQ(TimesReported("af_ads"), 0);
}

TEST_F(OffersTest, ARunThatEndsAsAPanelOpensDoesNotFreezeTheResult)
{
    const std::function<void()> openings[] = {[] { Ui().OpenItemSpecialOffer(true, 5); }, OpenWeaponOffer,
                                              [] { Ui().OnClickPauseBtn(); }};
    for (const auto& open : openings)
    {
        open();
        RunOutOfTime();
        EXPECT_TRUE(IsBackInPlay());
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("ResultCollectButton"); }, 5));
        game.Tap("ResultCollectButton");
        // Gives the collected result time to lead back to the lobby, from which the next run
        // starts.
        game.Run(2.1f);
        StartQuietRun();
    }
}

TEST_F(OffersTest, AnAdvertisementThatOutlastsItsRunPaysNothing)
{
    Ui().OpenItemSpecialOffer(true, 5);
    game.Tap("ItemOfferAdButton");
    // Ends the run while the advertisement is still up. It is then watched to the end, but the run
    // it would have paid into is over, so the saved gold stays at 0.
    Flow().OnGameResultSetting(false);
    FinishAdvertisement();
    EXPECT_TRUE(IsShown(Ui().Result_Panel));
    EXPECT_EQ(Progress().Gold(), 0);
}

} // namespace
