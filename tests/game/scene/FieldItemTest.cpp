/*
 * Drops boxes and weapons on the field, or uses the purchase points and advertised weapons that a
 * run already has, and brings the squad to them. Taking an item either has its effect at once or
 * opens an offer or an advertisement that must be dealt with first. The tests change the shared
 * tables to make those outcomes certain, then follow the item's handle, the run's lists and gold,
 * and the weapon held.
 */
#include "engine/render/MeshRenderer.h"
#include "support/game/RunTest.h"

#include <array>
#include <set>

using namespace engine;
using enum WeaponDetailType;

namespace
{

class FieldItemsTest : public RunTest
{
protected:
    using Item = Handle<FieldItemController>;

    static constexpr Vec3 Start{};
    static constexpr Vec3 Ahead{0, 0, 6};

    void SetUp() override
    {
        RunTest::SetUp();
        // With a rate of -1 for gold and no health rows, boxes take effect without an offer. Tests
        // about offers put a certain rate back.
        Tables().Offer_GoldApearRate = -1;
        Tables().HealthOfferRateList.clear();
    }

    // Data comes first and OnInitSetting second, as in DropWeapon. The default place is Start,
    // while a box dropped at Ahead stays untaken until the squad is moved there.
    static Item DropBox(FieldItemType type, float value, Vec3 place = Start)
    {
        const Item box = Resources().PrefabDropItemBox->Instantiate().GetComponent<FieldItemController>();
        box->OnDataSetting(type, value, PointAt(place));
        box->OnInitSetting();
        return box;
    }

    static Item DropWeapon(WeaponDetailType kind, float offerRate)
    {
        const Item weapon = &Flow().CreateWeaponItem(kind);
        // For a weapon the value is its key in the table, passed as a float; the offer rate is 0
        // for never and 1 for certain in these tests.
        weapon->OnDataSetting(FieldItemType::WEAPON, static_cast<float>(KeyOf(kind)), PointAt(Start), offerRate, kind);
        weapon->OnInitSetting();
        return weapon;
    }

    /// Waits for the squad to take an item that lies at its feet.
    void Take(Item item)
    {
        // The handle turns false once the item is gone. That also happens when the item opens an
        // offer, so callers check the effect separately.
        EXPECT_TRUE(game.RunUntil([&] { return !item; }, 1));
    }

    void WalkInto(Item item)
    {
        const Vec3 place = item->Object().Position();
        // Going back to Start first makes the squad come upon the item anew, even if it stands on
        // it after a refused purchase or an advertisement closed early.
        MoveSquadTo(Start);
        MoveSquadTo(place);
    }
};

} // namespace

TEST_F(FieldItemsTest, GoldIsPaidOnceWithHalvesToTheEvenNeighbour)
{
    // Four soldiers stand on the box, yet it pays once. 2.5 is rounded to the even 2, so the run's
    // gold is 2,500 + 2 = 2,502, while the saved gold stays at 0 during the run.
    StartOver(4);
    Take(DropBox(FieldItemType::GOLD, 2500));
    EXPECT_EQ(FloatingText(), "+2,500 GOLD");
    EXPECT_TRUE(IsHeard(SfxType::CoinPick));
    Take(DropBox(FieldItemType::GOLD, 2.5f));
    EXPECT_EQ(FloatingText(), "+2 GOLD");
    EXPECT_EQ(Flow().PlayerGold, 2502);
    EXPECT_EQ(Progress().Gold(), 0);
}

TEST_F(FieldItemsTest, GoldAndHealthBoxesShareNoModelOrColour)
{
    const auto looks = [](FieldItemType type) {
        // A look is a model together with its tint, so two boxes clash when both are equal. The
        // tint goes into an array because the set needs elements that it can order.
        std::set<std::pair<const Model*, std::array<float, 4>>> shown;
        for (const MeshRenderer* renderer : DropBox(type, 1)->Object().GetComponentsInChildren<MeshRenderer>())
        {
            const Color tint = renderer->Tint;
            shown.emplace(renderer->Model.get(), std::array{tint.R, tint.G, tint.B, tint.A});
        }
        return shown;
    };
    const auto gold = looks(FieldItemType::GOLD);
    const auto health = looks(FieldItemType::HEALTH);
    // Without this, a box with no renderers would pass the comparison below for want of anything
    // to compare.
    ASSERT_FALSE(gold.empty() || health.empty());
    EXPECT_FALSE(std::ranges::any_of(gold, [&](const auto& look) { return health.contains(look); }));
}

TEST_F(FieldItemsTest, HealthHealsTheFrontSoldierUpToFull)
{
    Tables().UpgradeHealthDictionary.At(1).HEALTH_POINT = 100;
    StartOver(2);
    // Two soldiers of 100 make 200, and 60 damage leaves the front one 40. Half of its full health
    // brings it to 90 and the squad to 190; the second box would make 140 but stops at 100 and
    // 200.
    Squad().PlayerTakeDamage(60);
    Take(DropBox(FieldItemType::HEALTH, 0.5f));
    EXPECT_EQ(std::pair(Squad().UnitHP, Squad().PlayerHP), std::pair(90.0f, 190.0f));
    EXPECT_EQ(FloatingText(), "HP RECOVERY!");
    Take(DropBox(FieldItemType::HEALTH, 0.5f));
    EXPECT_EQ(std::pair(Squad().UnitHP, Squad().PlayerHP), std::pair(100.0f, 200.0f));

    Tables().HealthOfferRateList.emplace_back().Initialization({.REMAIN_HP_CONDITION = 1, .RATE = 1});
    Take(DropBox(FieldItemType::HEALTH, 0.5f));
    EXPECT_TRUE(Ui().IsOfferOpen());
    EXPECT_FALSE(Ui().IsGoldOfferMode);
}

TEST_F(FieldItemsTest, AWeaponOpensAnOfferOnlyBelowTheTopGradeAndWhenThereIsSomethingToOffer)
{
    // The grades are fixed here so that the outcome does not hang on the table: at 3 the weapon is
    // taken at once despite a certain rate, at 2 it waits for the answer to the offer.
    Tables().WeaponDictionary.At(KeyOf(BurstRifle)).GRADE = 3;
    Tables().WeaponDictionary.At(KeyOf(Rifle)).GRADE = 2;
    Take(DropWeapon(Launcher, 0));
    EXPECT_EQ(Held(), Launcher);
    Take(DropWeapon(BurstRifle, 1));
    EXPECT_EQ(Held(), BurstRifle);

    Take(DropWeapon(Rifle, 1));
    EXPECT_EQ(Held(), BurstRifle);
    game.Tap("WeaponOfferTakeButton");
    EXPECT_EQ(Held(), Rifle);

    // With no upgrade left to offer, a certain rate opens nothing and the weapon is simply taken.
    Tables().WeaponOfferUpgradeList.clear();
    Take(DropWeapon(TwoHandGun, 1));
    EXPECT_EQ(Held(), TwoHandGun);
}

TEST_F(FieldItemsTest, AnItemTouchedAsAnOfferOpensWaitsUntilThatIsAnswered)
{
    Tables().Offer_GoldApearRate = 1;
    DropBox(FieldItemType::GOLD, 10, Ahead);
    DropBox(FieldItemType::GOLD, 200, Ahead);
    game.Run(1);
    MoveSquadTo(Ahead);
    // The squad touches both boxes together. One still lies there while the first offer is open,
    // and the second opens its own after the answer, so nothing is lost: 10 + 200 = 210.
    for (const std::size_t lying : {1, 0})
    {
        game.Run(1);
        EXPECT_EQ(Flow().FieldItemList.size(), lying);
        game.Tap("ItemOfferTakeButton");
    }
    EXPECT_EQ(Flow().PlayerGold, 210);
    EXPECT_FALSE(IsGameFrozen());
}

TEST_F(FieldItemsTest, ADropPopsUpShrinksWhenItsTimeIsOverAndGivesItsPointBack)
{
    Tables().ItemDisapearTime = 3;
    const Item box = DropBox(FieldItemType::GOLD, 10, Ahead);
    const Item lastMoment = DropBox(FieldItemType::GOLD, 7, -Ahead);
    // Kept aside because the box itself is gone by the time its point is looked for.
    const Handle<ItemSpwanPoint> point = box->UsingPoint;
    EXPECT_EQ(box->Object().LocalScale().x, 0);
    game.Run(2.9f);
    EXPECT_EQ(box->Object().LocalScale().x, 1);
    // At 3.8 seconds the lifetime of 3 is over, but a shrinking box can still be taken. Past 4.2
    // seconds the other has shrunk to nothing and still exists; 0.15 seconds later it is removed
    // without paying, which leaves the gold at 7.
    game.Run(0.9f);
    MoveSquadTo(-Ahead);
    EXPECT_FALSE(lastMoment);

    game.Run(0.4f);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Object().LocalScale().x, 0);
    game.Run(0.15f);
    EXPECT_FALSE(box);
    EXPECT_TRUE(Flow().FieldItemList.empty());
    EXPECT_EQ(Flow().SpawnBoxPointList.back(), point);
    EXPECT_EQ(Flow().PlayerGold, 7);
}

TEST_F(FieldItemsTest, APurchasePointSellsOneSoldierARunToASquadWithTheGoldAndTheRoom)
{
    const Item point = *std::ranges::find(Flow().FieldUnitItemList, 1, &FieldItemController::SectorNumber);
    const int price = Tables().SectorDictionaty.At(1).UNIT_UNLOCK_GOLD;
    EXPECT_EQ(point->PriceText->Value, Ui().GetCommaText(price));
    Flow().PlayerGold = price - 1;
    WalkInto(point);
    EXPECT_EQ(point->UnitPriceBackground->Sprite, Ui().Spr_UnitBuyNegative);

    // Enough gold changes the sign within a frame, but the squad already standing there buys
    // nothing in that frame; the sale is checked on a new approach.
    Flow().PlayerGold = price;
    game.Step();
    EXPECT_EQ(point->UnitPriceBackground->Sprite, Ui().Spr_UnitBuyPositive);
    EXPECT_EQ(Squad().CurrentUnitCount, 1);
    Squad().PlayerTakeDamage(1);
    WalkInto(point);
    EXPECT_EQ(Squad().CurrentUnitCount, 2);
    // The newcomer brings full health and does not heal the other, so the 1 point of damage
    // remains in the total.
    EXPECT_EQ(Squad().PlayerHP, 2 * Tables().UnitMaxHp - 1);
    EXPECT_EQ(Flow().PlayerGold, 0);
    EXPECT_FALSE(IsShown(point));

    // A new run starts with the saved gold and shows the sold point again. A full squad is refused
    // and keeps its gold, until damage worth one soldier's full health makes room.
    Progress().SetGold(price);
    StartOver(Tables().UnitMaxCount);
    WalkInto(point);
    EXPECT_EQ(Flow().PlayerGold, price);
    Squad().PlayerTakeDamage(Tables().UnitMaxHp);
    WalkInto(point);
    EXPECT_EQ(Squad().CurrentUnitCount, Tables().UnitMaxCount);
    EXPECT_EQ(Flow().PlayerGold, 0);
}

TEST_F(FieldItemsTest, APurchasePointsSignLetsTheSquadShowThroughWhileItCoversIt)
{
    const Item point = *std::ranges::find(Flow().FieldUnitItemList, 1, &FieldItemController::SectorNumber);
    const Vec3 place = point->Object().Position();
    const auto alpha = [&] { return point->UnitPriceBackground->Color.A; };

    MoveSquadTo(place + Squad().Object().Forward() * 3.0f);
    EXPECT_LT(alpha(), 0.5f) << "just beyond the pad";
    MoveSquadTo(place - Squad().Object().Forward() * 6.0f);
    EXPECT_EQ(alpha(), 1) << "on the near side";
    MoveSquadTo(place + Squad().Object().Right() * 8.0f);
    EXPECT_EQ(alpha(), 1) << "beside it";
}

TEST_F(FieldItemsTest, AdvertisedWeaponsLastTheWholeRunAndNeverPileUp)
{
    const std::size_t points = Flow().SpawnAdWeaponPointList.size();
    // With more than one point, some weapons are still lying there when the run starts over, which
    // is what could pile up.
    ASSERT_GT(points, 1);
    // A lifetime of 0 would clear away an ordinary drop within the two seconds that follow; the
    // advertised weapons must outlast it.
    Tables().ItemDisapearTime = 0;
    game.Run(2);
    Progress().SetIsSkip_AD(true);
    const Item taken = Flow().FieldWeaponAdList.at(0);
    const WeaponDetailType kind = taken->WeaponType;
    WalkInto(taken);
    EXPECT_EQ(Held(), kind);
    EXPECT_FALSE(taken);
    EXPECT_FALSE(IsGameFrozen());
    EXPECT_EQ(Flow().FieldWeaponAdList.size(), points - 1);

    StartOver();
    EXPECT_EQ(Flow().FieldWeaponAdList.size(), points);
    // Counting the children as well as the list finds weapons that were dropped from the list but
    // left in the scene.
    EXPECT_EQ(Flow().Object().Children().size(), points);
}

TEST_F(FieldItemsTest, AnAdvertisementClosedEarlyLeavesTheWeaponForAnotherTry)
{
    const Item weapon = Flow().FieldWeaponAdList.at(0);
    const WeaponDetailType kind = weapon->WeaponType;
    WalkInto(weapon);
    EXPECT_TRUE(IsGameFrozen());
    FinishAdvertisement(1);
    EXPECT_FALSE(IsGameFrozen());
    EXPECT_FALSE(IsAdvertisementUp());
    EXPECT_EQ(Held(), OneHandGun);

    // The refused weapon must ask again on a second touch, and this time the advertisement runs to
    // its end.
    WalkInto(weapon);
    FinishAdvertisement();
    EXPECT_EQ(Held(), kind);
}

TEST_F(FieldItemsTest, AnAdvertisementThatOutlastsItsWeaponGivesNothing)
{
    const Item weapon = Flow().FieldWeaponAdList.at(0);
    WalkInto(weapon);
    // Ends the run while the advertisement is still up, which removes the weapon that it was to
    // pay for. Its end must then give nothing and still unfreeze the game.
    Flow().OnGameResultSetting(false);
    EXPECT_FALSE(weapon);
    FinishAdvertisement();
    EXPECT_EQ(Held(), OneHandGun);
    EXPECT_FALSE(IsGameFrozen());
}
