/*
 * Fills each weapon row with its present stats, what the next level adds and the purchase widgets,
 * and lights the tab's dot when a row can be upgraded.
 */
#include "game/scene/WeaponUIManager.h"

#include "game/Data/UpgradeTracks.h"
#include "game/scene/TableManager.h"
#include "game/scene/UIManager.h"

#include <algorithm>

using namespace engine;

namespace
{

std::size_t RowOf(WeaponType type)
{
    // Turns a type's value, which counts from 1, into the index of its widgets in every Column.
    return static_cast<std::size_t>(type) - 1;
}

template <class Number>
void ShowStat(Text& valueText, Text& gainText, Number value, Number nextValue)
{
    UIManager& screens = *UIManager::Instance();
    valueText.SetValue(screens.GetCommaText(value));
    // A stat that the next level leaves alone shows no gain, rather than "+0".
    gainText.Object().SetActive(nextValue > value);
    gainText.SetValue("+" + screens.GetCommaText(nextValue - value));
}

} // namespace

void WeaponUIManager::OnRefresh()
{
    for (const WeaponType type : WeaponTracks)
        RefreshRow(type);
}

void WeaponUIManager::RefreshRow(WeaponType type)
{
    const std::size_t i = RowOf(type);
    const DataWeaponUpgradeStat& now = TableManager::Instance()->GetWeaponData(type);
    const DataWeaponUpgradeStat* nextLevel = TableManager::Instance()->GetWeaponNextLvData(type);
    // At the top level there is no next data. Comparing the present level with itself makes each
    // gain 0 and hides it.
    const DataWeaponUpgradeStat& next = nextLevel ? *nextLevel : now;
    ShowStat(*AtkStatTexts[i], *AtkIntervalStatTexts[i], now.ATK, next.ATK);
    ShowStat(*FireRateStatTexts[i], *FireRateIntervalStatTexts[i], now.FireRate, next.FireRate);
    ShowStat(*BulletStatTexts[i], *BulletIntervalStatTexts[i], now.PlusBullet, next.PlusBullet);
    UpgradeTrack(type).Show(
        {LevelTexts[i], UpgradePriceTexts[i], GoldUpgradeBtns[i], ADUpgradeBtns[i], UpgradeBtnDims[i]}, "Level Max");
}

void WeaponUIManager::OnTabNotiUpdate()
{
    GoUpgradeTabNoti->SetActive(
        std::ranges::any_of(WeaponTracks, [](WeaponType type) { return UpgradeTrack(type).IsObtainable(); }));
}
