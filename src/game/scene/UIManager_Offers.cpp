/*
 * Shows the offers that let the player keep what was picked up or watch an advertisement for
 * something better. Opening a panel stores what both answers would give and freezes the game. The
 * plain answer is granted at once, the better one when the advertisement calls back. The active
 * panel is what marks an offer as still open: the grant does nothing without it, and closes it at
 * the end, so one offer pays once.
 */
#include "game/scene/UIManager.h"

#include "engine/core/Culture.h"
#include "game/scene/Freeze.h"
#include "game/scene/GameDataManager.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"
#include "game/scene/TableManager.h"

using namespace engine;

namespace
{

/// Where a card shows its weapon. Long guns are tilted to fit.
struct IconPlace
{
    float HandGunX, LongGunX;
};

constexpr IconPlace PickedPlace{84, 60};
constexpr IconPlace OfferedPlace{-26, -50};

// Position and tilt are both set every time, because the same icon object serves every offer and
// may still be tilted for a long gun.
void PlaceIcon(SceneObject& icon, const TableWeaponData& weapon, IconPlace place)
{
    constexpr float LongGunTilt = -20;
    const bool isHandGun = weapon.WEAPON_DETAIL_TYPE == WeaponDetailType::OneHandGun ||
                           weapon.WEAPON_DETAIL_TYPE == WeaponDetailType::TwoHandGun;
    icon.SetLocalPosition({isHandGun ? place.HandGunX : place.LongGunX, 0, 0});
    icon.SetLocalEulerAngles({0, 0, isHandGun ? 0 : LongGunTilt});
}

// Depends on the current sector and not on the amount picked up: a multiplier of 3 and a sector
// reward of 200 give 600. The panel and the grant both use it, so they agree within a sector.
float AdvertisedGold()
{
    return TableManager::Instance()->Offer_GoldRewardMultiValue *
           static_cast<float>(GameManager::Instance()->CurrentSectorData->SECTOR_REWARD_VALUE);
}

} // namespace

// For gold, defaultValue is an amount; for health it is a share, so 0.3 is shown as 30%. It is
// kept for ItemOfferRewardProcess.
void UIManager::OpenItemSpecialOffer(bool isGold, float defaultValue)
{
    Offer_ItemPanel->SetActive(true);
    Offer_ItemIcon->Sprite = isGold ? SprOfferGoldIcon : SprOfferHealthIcon;
    Offer_ItemDefaultText->SetValue(isGold ? GetCommaText(defaultValue)
                                           : Culture::Get().Format(defaultValue * 100, "N0") + "%");
    Offer_ItemOfferText->SetValue(isGold ? GetCommaText(AdvertisedGold()) : "100%");
    IsGoldOfferMode = isGold;
    OfferNormalValue = defaultValue;
    FreezeGame();
}

// With an advertisement, the panel stays open and the game frozen until the reward is called back.
void UIManager::OnClickItemOfferReward(bool isAD)
{
    const eTrackAdsType purpose = IsGoldOfferMode ? eTrackAdsType::SpecialOfferGold : eTrackAdsType::SpecialOfferHp;
    if (isAD)
        GameManager::Instance()->OnRewardedAd([this] { ItemOfferRewardProcess(true); }, {}, purpose);
    else
        ItemOfferRewardProcess(false);
}

void UIManager::ItemOfferRewardProcess(bool isAD)
{
    // The run may have ended while the advertisement was on its way.
    if (!Offer_ItemPanel->IsActiveSelf())
        return;
    ThawGame();
    if (IsGoldOfferMode)
    {
        // Rounded once, so that the saved progress and the squad receive the same whole amount.
        const int amount = RoundToInt(isAD ? AdvertisedGold() : OfferNormalValue);
        GameDataManager::Instance()->AddGold(amount);
        PlayerController::Instance()->GainGold(static_cast<float>(amount));
    }
    else
    {
        // Health is given as a share, so 1 is the 100% that the panel promised.
        if (isAD)
            OfferNormalValue = 1;
        PlayerController::Instance()->GainHealth(OfferNormalValue);
    }
    Offer_ItemPanel->SetActive(false);
}

// Both weapons are kept by address until the player answers, so the table rows passed in must
// outlive the panel.
void UIManager::OpenWeaponSpecialOffer(const TableWeaponData& defaultTarget, const TableWeaponData& upgradeTarget)
{
    // Grades 1 to 3 take the sprites at 0 to 2. Any other grade takes the fallback, which is the
    // third background for the weapon picked up and the first for the one offered.
    const auto backgroundOf = [this](int grade, const Asset<Sprite>& otherwise) {
        const std::array backgrounds{SprOfferWeaponBG_Grade1, SprOfferWeaponBG_Grade2, SprOfferWeaponBG_Grade3};
        return grade >= 1 && grade <= std::ssize(backgrounds) ? backgrounds[grade - 1] : otherwise;
    };

    Offer_WeaponPanel->SetActive(true);
    Offer_WeaponDefaultBG->Sprite = backgroundOf(defaultTarget.GRADE, SprOfferWeaponBG_Grade3);
    Offer_WeaponOfferBG->Sprite = backgroundOf(upgradeTarget.GRADE, SprOfferWeaponBG_Grade1);
    Offer_WeaponDefaultIcon->Sprite = IconOf(defaultTarget);
    Offer_WeaponOfferIcon->Sprite = IconOf(upgradeTarget);
    PlaceIcon(Offer_WeaponDefaultIcon->Object(), defaultTarget, PickedPlace);
    PlaceIcon(Offer_WeaponOfferIcon->Object(), upgradeTarget, OfferedPlace);
    Offer_WeaponDefaultText->SetValue(defaultTarget.CONTENTS);
    Offer_WeaponOfferText->SetValue(upgradeTarget.CONTENTS);
    Offer_DefaultData = &defaultTarget;
    Offer_UpgradeData = &upgradeTarget;
    FreezeGame();
}

void UIManager::OnClickWeaponOfferReward(bool isAD)
{
    if (isAD)
        GameManager::Instance()->OnRewardedAd([this] { WeaponOfferRewardPorcess(true); }, {},
                                              eTrackAdsType::SpecialOfferWeapon);
    else
        WeaponOfferRewardPorcess(false);
}

// The panel check comes first for the same reasons as in ItemOfferRewardProcess. While the panel
// is open, both data pointers are those set by OpenWeaponSpecialOffer.
void UIManager::WeaponOfferRewardPorcess(bool isAD)
{
    if (!Offer_WeaponPanel->IsActiveSelf())
        return;
    ThawGame();
    PlayerController::Instance()->GainWeapon((isAD ? Offer_UpgradeData : Offer_DefaultData)->INDEX);
    Offer_WeaponPanel->SetActive(false);
}
