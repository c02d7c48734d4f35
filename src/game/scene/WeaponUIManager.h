#pragma once

#include "engine/ui/Text.h"
#include "game/scene/UpgradeTrack.h"

#include <array>

/// The lobby's weapon tab: a row for each weapon class. `isAD` pays with an advertisement instead of gold.
class WeaponUIManager final : public engine::Behaviour
{
public:
    /// A widget of each row, from PISTOL on.
    template <class T>
    using Column = std::array<engine::Handle<T>, 5>;

    engine::Handle<engine::SceneObject> GoUpgradeTabNoti;
    Column<engine::Text> LevelTexts;
    Column<engine::Text> AtkStatTexts, FireRateStatTexts, BulletStatTexts;
    /// What the next level adds.
    Column<engine::Text> AtkIntervalStatTexts, FireRateIntervalStatTexts, BulletIntervalStatTexts;
    Column<engine::SceneObject> GoldUpgradeBtns, ADUpgradeBtns, UpgradeBtnDims;
    Column<engine::Text> UpgradePriceTexts;

    void OnRefresh();
    /// Shows the tab's dot while some row has an upgrade to be had.
    void OnTabNotiUpdate();

    void OnClickPistolUpgrade(bool isAD) { UpgradeTrack(WeaponType::PISTOL).Buy(isAD); }
    void OnClickRifleUpgrade(bool isAD) { UpgradeTrack(WeaponType::RIFLE).Buy(isAD); }
    void OnClickShotGunUpgrade(bool isAD) { UpgradeTrack(WeaponType::SHOT_GUN).Buy(isAD); }
    void OnClickLauncherUpgrade(bool isAD) { UpgradeTrack(WeaponType::LAUNCHER).Buy(isAD); }
    void OnClickFlameThrowerUpgrade(bool isAD) { UpgradeTrack(WeaponType::FLAME_THROWER).Buy(isAD); }

    BOOST_DESCRIBE_CLASS(WeaponUIManager, (),
                         (GoUpgradeTabNoti, LevelTexts, AtkStatTexts, FireRateStatTexts, BulletStatTexts,
                          AtkIntervalStatTexts, FireRateIntervalStatTexts, BulletIntervalStatTexts, GoldUpgradeBtns,
                          ADUpgradeBtns, UpgradeBtnDims, UpgradePriceTexts, OnClickPistolUpgrade, OnClickRifleUpgrade,
                          OnClickShotGunUpgrade, OnClickLauncherUpgrade, OnClickFlameThrowerUpgrade),
                         (), ())

private:
    void RefreshRow(WeaponType type);
};
