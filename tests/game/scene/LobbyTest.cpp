/*
 * Plays the lobby as a player would: sets or earns gold, taps buttons, watches advertisements, and
 * then compares the saved progress with what the rows, signs and soldiers show. A purchase goes
 * from a button through the UI handlers into the progress, and from there into the tables and the
 * next run, so several tests start a run or relaunch to see that it took hold. Handlers are called
 * directly where a button is out of reach. Tests that edit the loaded tables do so before the
 * purchase or row that reads them.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Layout.h"
#include "support/game/ScreenTest.h"

using namespace engine;

namespace
{

class LobbyTest : public ScreenTest
{
protected:
    /// Buys a level with the last coin, and the next with the advertisement that is then offered.
    template <class Track>
    void BuyTwoLevels(Track track, const std::string& name, const std::string& event)
    {
        // One test calls this for eight tracks, so the name tells which of them failed.
        SCOPED_TRACE(name);
        const std::string goldButton = "Buy" + name + "Button";
        const std::string adButton = "Buy" + name + "AdButton";
        // The track must still be at level 1, with a price for level 2, since the result is
        // dereferenced unchecked.
        const int price = *Tables().PriceOf(track, 2);
        // One coin short, neither way of buying is open: the advertisement is not a substitute for
        // the first purchase.
        SetLobbyGold(price - 1);
        EXPECT_FALSE(game.CanTap(goldButton) || game.CanTap(adButton));

        SetLobbyGold(price);
        game.Tap(goldButton);
        EXPECT_EQ(Progress().Level(track), 2);
        EXPECT_EQ(Ui().Lobby_GoldText->Value, "0");

        // The gold is at 0 here, so the third level can come from the advertisement alone.
        // Afterwards the offer is used up and both buttons are closed again.
        WatchAdvertisement(adButton);
        EXPECT_EQ(Progress().Level(track), 3);
        EXPECT_EQ(TimesReported(event), 1);
        EXPECT_FALSE(game.CanTap(goldButton) || game.CanTap(adButton));
    }
};

TEST_F(LobbyTest, GoldEarnedInARunBuysAnUpgradeThatIsThereAfterARelaunch)
{
    StartQuietRun();
    const int price = *Tables().PriceOf(PlayerStatType::HEALTH, 2);
    Squad().GainGold(static_cast<float>(price));
    Battlefield::Kill(Battlefield::Place({.Position = {0, 0, 8}}));
    game.Run(0.2f);
    // The gold gained in the run, the kill and the sector's reward add up to this, as the save
    // starts with no gold. The sector data is read while the run is still on.
    const int earned = price + Flow().CurrentSectorData->KILL_REWARD + Flow().CurrentSectorData->SECTOR_REWARD_VALUE;
    RunOutOfTime();
    EXPECT_EQ(Ui().Result_KillCount->Value, "1");
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("ResultCollectButton"); }, 5));
    game.Tap("ResultCollectButton");
    ASSERT_TRUE(game.RunUntil([] { return IsShown(Ui().GoLobbyPanel); }, 3));

    // Copied before the purchase, because buying the level changes the value in the tables. The
    // last line of the test compares against it again after the relaunch.
    const float firstHealth = Tables().UnitMaxHp;
    game.Tap("BuyHealthButton");
    EXPECT_GT(Tables().UnitMaxHp, firstHealth);

    // A relaunch reads the progress back from the save, so what follows holds only if both the
    // purchase and the remaining gold were written.
    game.LaunchToLobby();
    EXPECT_EQ(Progress().Gold(), earned - price);
    EXPECT_EQ(Ui().ArmyManager->Lobby_HealthLevelText->Value, "Level 2");
    game.Tap("PlayButton");
    EXPECT_GT(Squad().UnitHP, firstHealth);
}

TEST_F(LobbyTest, EveryTrackSellsALevelForGoldAndThenOneForAnAdvertisement)
{
    // The squad's tracks come first because their rows give way to the weapons once the tab is
    // tapped. Event names are spelled out since they do not follow from the button names: Health
    // reports as hp.
    BuyTwoLevels(PlayerStatType::SPEED, "Speed", "af_ads_upg_player_speed");
    BuyTwoLevels(PlayerStatType::ATTACK, "Attack", "af_ads_upg_player_attack");
    BuyTwoLevels(PlayerStatType::HEALTH, "Health", "af_ads_upg_player_hp");
    game.Tap("WeaponTabButton");
    EXPECT_FALSE(IsShown(Ui().Lobby_ArmyGroup));
    BuyTwoLevels(WeaponType::PISTOL, "Pistol", "af_ads_upg_weapon_pistol");
    BuyTwoLevels(WeaponType::RIFLE, "Rifle", "af_ads_upg_weapon_rifle");
    BuyTwoLevels(WeaponType::SHOT_GUN, "ShotGun", "af_ads_upg_weapon_shotgun");
    BuyTwoLevels(WeaponType::LAUNCHER, "Launcher", "af_ads_upg_weapon_launcher");
    BuyTwoLevels(WeaponType::FLAME_THROWER, "FlameThrower", "af_ads_upg_weaponflamethrower");
}

TEST_F(LobbyTest, AQuickSecondTapOnABuyButtonThatTurnsIntoAnOfferOpensNoAdvertisement)
{
    // Exactly the price, so the first tap leaves 0 gold and the offer takes the button's place
    // under the second tap.
    SetLobbyGold(*Tables().PriceOf(PlayerStatType::SPEED, 2));
    game.DoubleTap("BuySpeedButton");
    game.Run(0.5f);
    EXPECT_EQ(Progress().Level(PlayerStatType::SPEED), 2);
    EXPECT_FALSE(IsAdvertisementUp());

    // A separate tap does open the advertisement, which shows that the button works and that just
    // the quick second tap was ignored.
    game.Tap("BuySpeedAdButton");
    EXPECT_TRUE(game.RunUntil(&IsAdvertisementUp, 1));
}

TEST_F(LobbyTest, AQuickSecondTapOnTheAdvertisementsCloseButtonLeavesTheSettingsShut)
{
    game.Tap("RecruitAdButton");
    ASSERT_TRUE(game.RunUntil(&IsAdvertisementUp, 1));
    // The advertisement runs to its end before it is closed, so the soldier it pays for must
    // appear even though the second tap is ignored.
    game.Run(WholeAdvertisement);
    game.DoubleTap("AdvertisementCloseButton");
    game.Run(0.5f);
    EXPECT_FALSE(IsAdvertisementUp());
    EXPECT_FALSE(IsShown(Ui().PausePanel));
    EXPECT_TRUE(IsShown(Flow().LobbyUnits[3]));
}

TEST_F(LobbyTest, ARowShowsWhetherItCanBeHadAndLosesItsOfferToEnoughGold)
{
    const UpgradeUIManager& army = *Ui().ArmyManager;
    const int price = *Tables().PriceOf(PlayerStatType::SPEED, 2);
    EXPECT_EQ(army.Lobby_SpeedPriceText->Value, Ui().GetCommaText(price));
    EXPECT_EQ(army.Lobby_SpeedPriceText->Color, Ui().COLOR_PURCHASE_NEGATIVE);
    EXPECT_FALSE(IsShown(army.Lobby_SpeedNoti));
    EXPECT_FALSE(IsShown(Ui().WeaponManager->GoUpgradeTabNoti));

    SetLobbyGold(price);
    game.Tap("BuySpeedButton");
    // The gold is 0 again, yet the price has the positive colour, because the offer makes the next
    // level available.
    EXPECT_EQ(army.Lobby_SpeedPriceText->Color, Ui().COLOR_PURCHASE_POSITIVE);
    EXPECT_TRUE(IsShown(army.Lobby_SpeedNoti));
    // Closed after one second, the advertisement pays nothing: the level stays at 2 and the offer
    // remains.
    WatchAdvertisement("BuySpeedAdButton", 1);
    EXPECT_EQ(Progress().Level(PlayerStatType::SPEED), 2);
    EXPECT_TRUE(game.CanTap("BuySpeedAdButton"));

    // Enough gold for the next level withdraws the offer, and losing that gold again does not
    // bring it back.
    SetLobbyGold(1'000'000);
    EXPECT_TRUE(IsShown(Ui().WeaponManager->GoUpgradeTabNoti));
    SetLobbyGold(0);
    EXPECT_FALSE(game.CanTap("BuySpeedAdButton"));
}

TEST_F(LobbyTest, AWeaponRowShowsOnlyTheGainsThatTheNextLevelBrings)
{
    const WeaponUIManager& shop = *Ui().WeaponManager;
    const DataWeaponUpgradeStat& now = Tables().RifleStatDictionary.At(1);
    auto& next = const_cast<DataWeaponUpgradeStat&>(Tables().RifleStatDictionary.At(2));
    // Copying the whole row makes the two levels equal, so attack is the one gain left. Its 12.5
    // is shown as +12, and the columns without a gain stay hidden.
    next = now;
    next.ATK += 12.5f;
    game.Tap("WeaponTabButton");
    EXPECT_EQ(shop.AtkStatTexts[1]->Value, Ui().GetCommaText(now.ATK));
    EXPECT_EQ(shop.AtkIntervalStatTexts[1]->Value, "+12");
    EXPECT_TRUE(IsShown(shop.AtkIntervalStatTexts[1]));
    EXPECT_FALSE(IsShown(shop.FireRateIntervalStatTexts[1]) || IsShown(shop.BulletIntervalStatTexts[1]));
}

TEST_F(LobbyTest, AtTheTopLevelNeitherGoldNorAnAdvertisementBuysMore)
{
    Battlefield::BuyEverything();
    Progress().SetIsSkip_AD(true);
    Progress().ClearAdvertiseUpgradde(true);
    SetLobbyGold(1'000'000'000);
    EXPECT_EQ(Ui().ArmyManager->Lobby_AttackLevelText->Value, "Level MAX");
    EXPECT_EQ(Ui().ArmyManager->Lobby_AttackPriceText->Value, "MAX");
    game.Tap("WeaponTabButton");
    EXPECT_EQ(Ui().WeaponManager->LevelTexts[1]->Value, "Level Max");
    EXPECT_FALSE(game.CanTap("BuyRifleButton") || game.CanTap("BuyRifleAdButton"));
    EXPECT_FALSE(IsShown(Ui().WeaponManager->GoUpgradeTabNoti));

    // The buttons cannot be tapped at the top level, so the handlers are called directly, once for
    // gold and once for an advertisement. Neither may raise a level or take gold.
    for (const bool isAD : {false, true})
    {
        Ui().ArmyManager->OnClickAttackUpgrade(isAD);
        Ui().WeaponManager->OnClickRifleUpgrade(isAD);
    }
    EXPECT_EQ(Progress().PlayerAttackLv(), Tables().TopLevel(PlayerStatType::ATTACK));
    EXPECT_EQ(Progress().WeaponRifleLv(), Tables().TopLevel(WeaponType::RIFLE));
    EXPECT_EQ(Progress().Gold(), 1'000'000'000);
}

TEST_F(LobbyTest, BoughtSoldiersStayAndTheAdvertisedOneJoinsASingleRun)
{
    // The first soldier costs 101 and leaves 150 of the 251 gold. The second costs 101 * 1.5 =
    // 151.5, shown and charged as 151, so one coin is missing and the tap on the left button
    // changes nothing.
    Tables().UnitPrice = 101;
    Tables().UnitPriceIncreaseRate = 1.5f;
    SetLobbyGold(251);
    game.Tap("RecruitRightButton");
    EXPECT_TRUE(IsShown(Flow().LobbyUnits[2]));
    EXPECT_EQ(Ui().Lobby_UnitBuyPrices[1]->Value, "151");
    EXPECT_EQ(Ui().Lobby_UnitBuyIcons[1]->Sprite, Ui().Spr_UnitBuyNegative);
    game.Tap("RecruitLeftButton");
    EXPECT_EQ(Progress().Gold(), 150);
    SetLobbyGold(151);
    EXPECT_EQ(Ui().Lobby_UnitBuyIcons[1]->Sprite, Ui().Spr_UnitBuyPositive);
    game.Tap("RecruitLeftButton");

    SetLobbyGold(10'000);
    // Both places are taken by now, so even a direct call must not charge for another soldier.
    Ui().OnClickBuyPlusUnit(2);
    EXPECT_EQ(Progress().Gold(), 10'000);

    WatchAdvertisement("RecruitAdButton");
    EXPECT_TRUE(IsShown(Flow().LobbyUnits[3]));
    EXPECT_EQ(TimesReported("af_ads_unit_bonus"), 1);
    EXPECT_FALSE(game.CanTap("RecruitAdButton"));
    game.Tap("PlayButton");
    // One soldier to begin with, two bought and one from the advertisement. After the relaunch the
    // last is gone and three remain.
    EXPECT_EQ(Squad().CurrentUnitCount, 4);

    game.LaunchToLobby();
    game.Tap("PlayButton");
    EXPECT_EQ(Squad().CurrentUnitCount, 3);
}

TEST_F(LobbyTest, SoldiersSavedWithoutPlacesGetThem)
{
    // A count of 4 with neither place marked as taken: setting up the lobby brings it down to 3,
    // the first soldier and one for each place, and fills both places.
    Progress().SetPlayerStartUnitCount(4);
    Ui().OnLobbyUISetting();
    EXPECT_EQ(Progress().PlayerStartUnitCount(), 3);
    EXPECT_TRUE(IsShown(Flow().LobbyUnits[1]) && IsShown(Flow().LobbyUnits[2]));
}

TEST_F(LobbyTest, EveryButtonIsInReachAndTheSignsFollowTheSoldiersOnAnyScreen)
{
    SetLobbyGold(1'000'000);
    for (const Vec2& size : {Vec2(720, 960), Vec2(360, 840), Vec2(1920, 1080)})
    {
        Screen::Get().Size = size;
        game.Step();
        for (const char* name : {"PlayButton", "SettingsButton", "ArmyTabButton", "WeaponTabButton", "BuySpeedButton",
                                 "BuyHealthButton", "RecruitLeftButton", "RecruitRightButton", "RecruitAdButton"})
        {
            const WidgetFrame frame = FrameOf(*Scene::Get().FindObject(name));
            // Clamping leaves a point unchanged only if it lies within the screen, edges included,
            // so equality means the corner is visible.
            for (const Vec2& corner : {frame.ToScreen(frame.Extent.Min), frame.ToScreen(frame.Extent.Max)})
                EXPECT_EQ(corner, glm::clamp(corner, Vec2(), size)) << name << " at width " << size.x;
            EXPECT_TRUE(game.CanTap(name)) << name << " at width " << size.x;
        }
        const Vec2 chest = *Ui().MainCam->WorldToScreenPoint(Flow().LobbyUnits[1]->Position() + WorldUp);
        EXPECT_LT(glm::distance(ScreenPosition(Ui().Lobby_UnitBuyIcons[1]->Object()), chest), 10);
    }
}

TEST_F(LobbyTest, NumbersAreShortenedInThePlayersCulture)
{
    // Values from 0 to 999 are plain, and larger ones get a unit and one decimal. The unit is
    // chosen before rounding, so 999,999 becomes 1000.0K and not 1.0M. Negative values get a
    // decimal and separators but no unit.
    const std::pair<int, std::string> cases[] = {
        {0, "0"},     {999, "999"},        {1000, "1.0K"},          {1500, "1.5K"},      {999'999, "1000.0K"},
        {-5, "-5.0"}, {2'500'000, "2.5M"}, {1'000'000'000, "1.0B"}, {-1234, "-1,234.0"},
    };
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(Ui().GetCommaText(value), text);
        EXPECT_EQ(Ui().GetCommaText(static_cast<float>(value)), text);
    }
    // Fractions below 1000 are cut off, not rounded: 999.9 does not become 1000.
    EXPECT_EQ(Ui().GetCommaText(999.9f), "999");
    EXPECT_EQ(Ui().GetCommaText(0.4f), "0");

    game.Setup.CultureName = "de_DE";
    game.LaunchToLobby();
    EXPECT_EQ(Ui().GetCommaText(1500), "1,5K");
}

} // namespace
