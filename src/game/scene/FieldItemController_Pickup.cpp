/*
 * Handles a soldier walking onto a field item. The trigger remembers the soldier, TryPickUp waits
 * out a frozen game, and GetItemProcess marks the item used and branches on its type. UseValue is
 * read by type: a price for a unit, an index for a weapon, an amount for gold or health. A branch
 * ends by destroying the item, or by clearing IsUsed so that it can be tried again.
 */
#include "game/scene/FieldItemController.h"

#include "engine/core/Random.h"
#include "game/scene/Freeze.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"
#include "game/scene/SoundManager.h"
#include "game/scene/TableManager.h"
#include "game/scene/Tags.h"
#include "game/scene/UIManager.h"

using namespace engine;

namespace
{

/// Nothing better can be offered for a weapon above this grade.
constexpr int HighestGradeWithOffer = 2;

// The chance is a fraction, not a percentage: 0.25 passes on rolls from 0 to 0.25.
bool RollChance(float chance)
{
    return Random::Get().Range(0.0f, 1.0f) <= chance;
}

} // namespace

void FieldItemController::OnTriggerEnter(SceneObject& other)
{
    if (other.Tag != SoldierTag || IsUsed)
        return;
    // Remembered before the attempt, so that an entry during a freeze is still there for a later
    // TryPickUp.
    waitingSoldier_ = &other;
    TryPickUp();
}

void FieldItemController::OnTriggerExit(SceneObject& other)
{
    // Another soldier's leaving must not cancel the wait of the one remembered.
    if (waitingSoldier_.Get() == &other)
        waitingSoldier_ = nullptr;
}

void FieldItemController::TryPickUp()
{
    // Taken now, the item could open a second offer over the one that the player is looking at.
    if (IsGameFrozen())
        return;
    // Forgotten before the item acts, so one entry gives one attempt. Outside a run the entry is
    // simply dropped.
    waitingSoldier_ = nullptr;
    if (GameManager::Instance()->IsPlayingGame)
        GetItemProcess();
}

void FieldItemController::GetItemProcess()
{
    // Set before the branch, so a second soldier can't trigger the item while an advertisement is
    // pending.
    IsUsed = true;
    switch (ItemType)
    {
    case FieldItemType::UNIT: return BuySoldier();
    case FieldItemType::WEAPON: return TakeWeapon();
    case FieldItemType::GOLD: return TakeGold();
    case FieldItemType::HEALTH: return TakeHealth();
    case FieldItemType::WEAPON_AD: return TakeAdvertisedWeapon();
    case FieldItemType::NONE: return;
    }
}

void FieldItemController::BuySoldier()
{
    const TableManager& tables = *TableManager::Instance();
    PlayerController& squad = *PlayerController::Instance();
    // A full squad or too little gold leaves the item in place, free for the next entry.
    if (squad.CurrentUnitCount >= tables.UnitMaxCount || !IsAffordable())
    {
        IsUsed = false;
        return;
    }
    GameManager::Instance()->AddPlayerGold(-RoundToInt(UseValue));
    squad.PlayerHP += tables.UnitMaxHp;
    ++squad.CurrentUnitCount;
    squad.OnUnitChange(true);
    UIManager::Instance()->OnChangePlayerHP(true);
    UIManager::Instance()->RefreshInGameGold();
    OnDestroyObject();
    SoundManager::Instance()->OnPlaySFX(SfxType::GainArmy);
}

void FieldItemController::TakeWeapon()
{
    const int weaponIndex = RoundToInt(UseValue);
    // A cheat item skips the roll. If an offer opens, the found weapon goes to the offer and not
    // to the squad.
    if (IsCheatItem || !TryOpenWeaponOffer(weaponIndex))
        PlayerController::Instance()->GainWeapon(weaponIndex);
    OnDestroyObject();
}

bool FieldItemController::TryOpenWeaponOffer(int weaponIndex)
{
    TableManager& tables = *TableManager::Instance();
    const TableWeaponData& found = tables.GetWeaponData(weaponIndex);
    if (found.GRADE > HighestGradeWithOffer || !RollChance(WeaponOfferRate))
        return false;
    const WeaponDetailType offered = tables.GetWeaponRandomData(true);
    if (offered == WeaponDetailType::None)
        return false;
    UIManager::Instance()->OpenWeaponSpecialOffer(found, tables.GetWeaponData(tables.GetWeaponIndex(offered)));
    return true;
}

void FieldItemController::TakeGold()
{
    if (RollChance(TableManager::Instance()->Offer_GoldApearRate))
        UIManager::Instance()->OpenItemSpecialOffer(true, UseValue);
    else
        PlayerController::Instance()->GainGold(UseValue);
    OnDestroyObject();
}

void FieldItemController::TakeHealth()
{
    if (TableManager::Instance()->IsHealthOfferApear())
        UIManager::Instance()->OpenItemSpecialOffer(false, UseValue);
    else
        PlayerController::Instance()->GainHealth(UseValue);
    OnDestroyObject();
}

void FieldItemController::TakeAdvertisedWeapon()
{
    // By handle: the run may end, and the item with it, before the answer comes.
    const Handle<FieldItemController> item = this;
    // The thaw comes before the handle check: the game must run on even when the item is gone.
    const auto onWatched = [item] {
        ThawGame();
        if (!item)
            return;
        PlayerController::Instance()->GainWeapon(RoundToInt(item->UseValue));
        item->OnDestroyObject();
    };
    const auto onFailed = [item] {
        ThawGame();
        if (item)
            item->IsUsed = false;
    };
    // Must come before the request. While advertisements are skipped, onWatched runs inside the
    // call, and a later freeze would undo its thaw.
    FreezeGame();
    GameManager::Instance()->OnRewardedAd(onWatched, onFailed, eTrackAdsType::AdsWeapon);
}
