/*
 * Equips and restocks the squad's weapon and works out its attack, fire rate and ammunition. A
 * change copies the weapon component into ECS_PlayerWeaponData, alters the copy, writes it back
 * and then updates the soldiers and the display. CurrentWeaponData, the held weapon's table row,
 * decides the share, the upgrades and whether fuel or bullets count. Ammunition is reckoned per
 * soldier, so CurrentUnitCount must be right before a weapon is equipped.
 */
#include "game/scene/PlayerController.h"

#include "engine/core/Culture.h"
#include "engine/ecs/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/scene/ResourceManager.h"
#include "game/scene/SoundManager.h"
#include "game/scene/TableManager.h"
#include "game/scene/UIManager.h"

#include <algorithm>

using namespace engine;

void PlayerController::OnPlayerWeaponChange(int weaponIndex)
{
    // Without the component nothing changes, not even CurrentWeaponData. The pointer is used again
    // for writing back, so nothing in between may move or remove the component.
    auto* equipped = ecs::World::Get().Find<PlayerEquipedWeaponData>(GameDataEntity);
    if (!equipped)
        return;
    ECS_PlayerWeaponData = *equipped;

    const int defaultIndex = TableManager::Instance()->DefaultWeaponIndex;
    // The default weapon is always equipped anew, so taking it again resets its stock instead of
    // adding to it.
    if (weaponIndex != defaultIndex && weaponIndex == CurrentWeaponData->INDEX)
        Restock();
    else
        Equip(weaponIndex);
    // Tested after the change, so a return to the default weapon, as at the start of a run, shows
    // no effect.
    if (CurrentWeaponData->INDEX != defaultIndex)
        PlayGainEffect(*GainWeaponEffect);
    *equipped = ECS_PlayerWeaponData;

    for (const Handle<PlayerUnitController> soldier : PlayerUnits)
        soldier->OnWeaponChange(CurrentWeaponData->WEAPON_DETAIL_TYPE);
    UIManager::Instance()->OnBulletCountChange(ECS_PlayerWeaponData.BulletCount, true);
    if (HoldsFlameThrower())
        UIManager::Instance()->OnFlameThrowerBulletChange(ECS_PlayerWeaponData.FlameThrowerRemainTime);
}

void PlayerController::GainWeapon(int weaponIndex)
{
    OnPlayerWeaponChange(weaponIndex);
    // The sound is kept here because OnPlayerSetting equips through OnPlayerWeaponChange directly
    // and should not sound like a pickup.
    SoundManager::Instance()->OnPlaySFX(SfxType::GainWeapon);
}

float PlayerController::GetCalculatedATK() const
{
    const TableManager& tables = *TableManager::Instance();
    return tables.PlayerATK() * ClassStats().ATK * tables.Revision_ATK;
}

float PlayerController::GetCalculatedFireRate() const
{
    // This is a time between shots, so a better class rate divides it: 0.5 seconds at a rate of
    // 1.25 becomes 0.4, before the revision factor.
    return CurrentWeaponData->FIRE_RATE / ClassStats().FireRate * TableManager::Instance()->Revision_FireRate;
}

void PlayerController::OnChangeFlameThrowState()
{
    // Asks the whole squad, so one soldier ceasing fire does not silence the others' flames.
    if (std::ranges::any_of(PlayerUnits, &PlayerUnitController::IsThrowFlame))
        SoundManager::Instance()->OnPlayFlameThrowe();
    else
        SoundManager::Instance()->OnStopFlameThrower();
}

void PlayerController::Equip(int weaponIndex)
{
    CurrentWeaponData = &TableManager::Instance()->GetWeaponData(weaponIndex);
    const TableWeaponData& weapon = *CurrentWeaponData;
    // The bullets and fuel are not named here, so they return to their initial values and the old
    // weapon's stock is not carried over.
    ECS_PlayerWeaponData = {.WeaponDataType = weapon.WEAPON_DETAIL_TYPE,
                            .FireRate = weapon.FIRE_RATE,
                            .FireCount = weapon.FIRE_COUNT,
                            .BurstFireCount = weapon.BURST_FIRE_COUNT,
                            .BurstFireRate = weapon.BURST_FIRE_RATE,
                            .FireDistance = weapon.FIRE_DISTANCE,
                            .IsSingleFirePoint = weapon.SINGLE_FIRE_POINT,
                            .MultiFireAngle = weapon.MULTI_FIRE_ANGLE,
                            .ExplosionRange = weapon.EXPLOSION_RANGE};
    AddAmmunition(CurrentUnitCount * AmmunitionShare());
}

void PlayerController::Restock()
{
    // Three soldiers with a share of 35 bring 105, added to what is left.
    const int amount = CurrentUnitCount * AmmunitionShare();
    AddAmmunition(amount);
    ResourceManager::Instance()->PlayEventText(Object().Position(),
                                               "+" + Culture::Get().Format(amount, "N0") + " BULLET",
                                               UIManager::Instance()->COLOR_TEXT_GAIN_BULLET);
}

void PlayerController::AddAmmunition(int amount)
{
    // Picked up often enough, the largest shares would pass what the count holds, and a stock past it would read as
    // none and cost the weapon.
    ECS_PlayerWeaponData.BulletCount = SaturatingAdd(ECS_PlayerWeaponData.BulletCount, amount);
    // Both stocks get the same amount whatever the weapon; HoldsFlameThrower decides which one is
    // read.
    ECS_PlayerWeaponData.FlameThrowerRemainTime += static_cast<float>(amount);
}

void PlayerController::TakeLostSoldiersShare()
{
    int& bullets = ECS_PlayerWeaponData.BulletCount;
    float& fuel = ECS_PlayerWeaponData.FlameThrowerRemainTime;
    const float stock = HoldsFlameThrower() ? fuel : static_cast<float>(bullets);
    // For a loss the count has already been lowered, so one is added to divide among the squad as
    // it was. With 3 left and a stock of 100, the share is 100 / 4 = 25. Rounding down leaves any
    // remainder with the squad.
    const int share = FloorToInt(stock / static_cast<float>(CurrentUnitCount + 1));
    // Never down to none, which would cost the weapon too.
    bullets = std::max(bullets - share, 1);
    // The same share comes off both stocks, though it was measured on the one in use.
    fuel = std::max(fuel - static_cast<float>(share), 1.0f);
}

bool PlayerController::HoldsFlameThrower() const
{
    return CurrentWeaponData->WEAPON_TYPE == WeaponType::FLAME_THROWER;
}

int PlayerController::AmmunitionShare() const
{
    // The upgrade's extra is added for each soldier, so four soldiers gain it four times.
    return CurrentWeaponData->BULLET_COUNT +
           TableManager::Instance()->GetWeaponData(CurrentWeaponData->WEAPON_TYPE).PlusBullet;
}

const DataWeaponUpgradeStat& PlayerController::ClassStats() const
{
    // The pistol track upgrades the pair, never the sidearm that every run starts with.
    const bool isSidearm = CurrentWeaponData->WEAPON_DETAIL_TYPE == WeaponDetailType::OneHandGun;
    // The sidearm takes the stats filed under NONE, so pistol upgrades leave its attack and fire
    // rate alone. AmmunitionShare makes no such exception.
    return TableManager::Instance()->GetWeaponData(isSidearm ? WeaponType::NONE : CurrentWeaponData->WEAPON_TYPE);
}
