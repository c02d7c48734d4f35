/*
 * Turns table rates into random outcomes: dropped weapons and items, the health offer and the
 * weapon an offer shows. Both drops go through one weighted draw. The weapon offer first re-sorts
 * the shared weapon list by current level, because the slot it then draws is a rank in that list.
 */
#include "game/scene/TableManager.h"

#include "engine/core/Random.h"
#include "game/scene/GameDataManager.h"
#include "game/scene/PlayerController.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>

using namespace engine;
using namespace OrvaneGame;

namespace
{

/// A draw on a boundary goes to the later entry, and the last entry takes the total itself, whatever its weight.
int DrawIndex(std::span<const float> weights)
{
    // The weights need no fixed total, as the range ends at their sum. With weights 1, 2 and 1, a
    // draw of 2.5 is past the running sum 1 but below 3, which gives index 1.
    const float draw = Random::Get().Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    const int last = static_cast<int>(weights.size()) - 1;
    float sum = 0;
    for (int index = 0; index < last; ++index)
    {
        sum += weights[index];
        if (draw < sum)
            return index;
    }
    return last;
}

} // namespace

WeaponDetailType TableManager::GetRandomDropWeapon(int randomIndex) const
{
    const TableDropWeapon& row = DropWeaponDictionary.At(randomIndex);
    // Must keep the order of WeaponDetailType from OneHandGun on, since the drawn index is added
    // to that value.
    const std::array weights{row.ONE_HAND_GUN_RATE,      row.TWO_HAND_GUN_RATE,   row.RIFLE_RATE,
                             row.BURST_RIFLE_RATE,       row.THREE_SHOT_GUN_RATE, row.SIX_SHOT_GUN_RATE,
                             row.LAUNCHER_RATE,          row.SPEED_LAUNCHER_RATE, row.FLAMETHROWER_RATE,
                             row.POWER_FLAMETHROWER_RATE};
    return static_cast<WeaponDetailType>(static_cast<int>(WeaponDetailType::OneHandGun) + DrawIndex(weights));
}

FieldItem TableManager::GetRandomItem(int index) const
{
    const ItemBox& box = DropBoxDictionary.At(index);
    std::array<float, BoxGroupCount> weights{};
    std::ranges::transform(box, weights.begin(), &FieldItem::ApearRate);
    return box[DrawIndex(weights)];
}

bool TableManager::IsHealthOfferApear() const
{
    const float healthLeft = PlayerController::Instance()->UnitHP / UnitMaxHp;
    // The first row that covers the health left wins, so the conditions must rise along the list:
    // with 0.3 and 0.6, a health of 0.5 takes the second row. Health above all conditions finds no
    // row and brings no offer.
    const auto row = std::ranges::find_if(
        HealthOfferRateList, [&](const TableHealthOfferRate& rate) { return rate.REMAIN_HP_CONDITION >= healthLeft; });
    const float draw = Random::Get().Range(0.0f, 1.0f);
    return row != HealthOfferRateList.end() && draw <= row->RATE;
}

WeaponDetailType TableManager::GetWeaponRandomData(bool isOfferMode)
{
    RankWeapons();
    const float draw = Random::Get().Range(0.0f, isOfferMode ? OfferTotalRate : AD_TotalRate);
    if (WeaponOfferUpgradeList.empty())
        return WeaponDetailType::None;

    // Unlike in the drops, a draw on a boundary stays with the earlier slot.
    const auto weight = isOfferMode ? &TableWeaponOfferUpgrade::OFFER_RATE : &TableWeaponOfferUpgrade::AD_RATE;
    std::size_t slot = 0;
    float sum = WeaponOfferUpgradeList[slot].*weight;
    // Stops at the last slot even if the draw exceeds the summed weights, so the index stays in
    // the list.
    while (draw > sum && slot + 1 < WeaponOfferUpgradeList.size())
        sum += WeaponOfferUpgradeList[++slot].*weight;

    // Slots past the end of the weapon list start again at the top rank, but give the plain
    // counterpart. With four weapons, slots 1 and 5 both mean the second-ranked one.
    const WeaponDetailType upgraded = WeaponLevelList[slot % WeaponLevelList.size()].LevelWeaponType;
    return slot < WeaponLevelList.size() ? upgraded : PlainCounterpart(upgraded);
}

void TableManager::RankWeapons()
{
    for (PlayerWeaponLevel& weapon : WeaponLevelList)
        weapon.Level = GameDataManager::Instance()->Level(ClassOf(weapon.LevelWeaponType));
    // Puts the highest level first; weapons of equal level keep their order from the previous
    // ranking.
    std::ranges::stable_sort(WeaponLevelList, [](const PlayerWeaponLevel& a, const PlayerWeaponLevel& b) {
        return CompareWeaponLevel(a, b) < 0;
    });
}

int TableManager::CompareWeaponLevel(const PlayerWeaponLevel& a, const PlayerWeaponLevel& b)
{
    return (a.Level < b.Level) - (a.Level > b.Level);
}
