/*
 * Answers questions about the loaded tables: weapons by key or kind, and the stats, prices and top
 * levels of the upgrade tracks. Saved levels are read from GameDataManager on each call, so an
 * upgrade shows at once; the health totals are kept in fields and need OnHealthUpgrade. The weapon
 * tracks go through StatsOf, and each caller turns its null into an answer of its own.
 */
#include "game/scene/TableManager.h"

#include "engine/core/Log.h"
#include "game/scene/GameDataManager.h"

#include <algorithm>

using namespace engine;

namespace
{

template <class Row, class Price>
std::optional<int> PriceIn(const TableManager::Table<Row>& table, int level, Price price)
{
    // Each kind of row has its own price column, so the caller passes a pointer to the member.
    const Row* row = table.Find(level);
    return row ? std::optional(row->*price) : std::nullopt;
}

} // namespace

const TableWeaponData& TableManager::GetWeaponData(int weaponIndex) const
{
    if (const TableWeaponData* weapon = WeaponDictionary.Find(weaponIndex))
        return *weapon;
    Log::Error("{0} Key Weapon Data는 존재하지 않습니다.", weaponIndex);
    // Loading has made sure that this key has a row.
    return WeaponDictionary.At(DefaultWeaponIndex);
}

const DataWeaponUpgradeStat& TableManager::GetWeaponData(WeaponType type) const
{
    const Table<DataWeaponUpgradeStat>* stats = StatsOf(type);
    return stats ? stats->At(GameDataManager::Instance()->Level(type)) : PistolStatDictionary.At(1);
}

const DataWeaponUpgradeStat* TableManager::GetWeaponNextLvData(WeaponType type) const
{
    const Table<DataWeaponUpgradeStat>* stats = StatsOf(type);
    // Levels have no gaps, so a missing next level means the top: with 10 rows, level 10 looks for
    // 11 and finds nothing.
    return stats ? stats->Find(GameDataManager::Instance()->Level(type) + 1) : nullptr;
}

int TableManager::GetWeaponIndex(WeaponDetailType kind) const
{
    const TableWeaponData* weapon = FindWeapon(kind);
    return weapon ? weapon->INDEX : DefaultWeaponIndex;
}

float TableManager::PlayerATK() const
{
    return UpgradeAttackDictionary.At(GameDataManager::Instance()->PlayerAttackLv()).ATTACK;
}

void TableManager::OnHealthUpgrade()
{
    SetHealthLevel(GameDataManager::Instance()->PlayerHealthLv());
}

int TableManager::TopLevel(PlayerStatType track) const
{
    switch (track)
    {
    // The count serves as the top level because LoadLadder accepts only keys that run from 1
    // without a gap.
    case PlayerStatType::SPEED: return UpgradeSpeedDictionary.Count();
    case PlayerStatType::ATTACK: return UpgradeAttackDictionary.Count();
    case PlayerStatType::HEALTH: return UpgradeHealthDictionary.Count();
    default: return 0;
    }
}

int TableManager::TopLevel(WeaponType track) const
{
    const Table<DataWeaponUpgradeStat>* stats = StatsOf(track);
    return stats ? stats->Count() : 0;
}

std::optional<int> TableManager::PriceOf(PlayerStatType track, int level) const
{
    switch (track)
    {
    case PlayerStatType::SPEED: return PriceIn(UpgradeSpeedDictionary, level, &OrvaneGame::TableUpgrade_Speed::PRICE);
    case PlayerStatType::ATTACK:
        return PriceIn(UpgradeAttackDictionary, level, &OrvaneGame::TableUpgrade_Attack::PRICE);
    case PlayerStatType::HEALTH:
        return PriceIn(UpgradeHealthDictionary, level, &OrvaneGame::TableUpgrade_Health::PRICE);
    default: return std::nullopt;
    }
}

std::optional<int> TableManager::PriceOf(WeaponType track, int level) const
{
    const Table<DataWeaponUpgradeStat>* stats = StatsOf(track);
    return stats ? PriceIn(*stats, level, &DataWeaponUpgradeStat::Price) : std::nullopt;
}

const TableManager::Table<DataWeaponUpgradeStat>* TableManager::StatsOf(WeaponType track) const
{
    switch (track)
    {
    // The pointer leads into this manager's own field, so the caller must not keep it longer than
    // the manager.
    case WeaponType::PISTOL: return &PistolStatDictionary;
    case WeaponType::RIFLE: return &RifleStatDictionary;
    case WeaponType::SHOT_GUN: return &ShotGunStatDictionary;
    case WeaponType::LAUNCHER: return &LauncherStatDictionary;
    case WeaponType::FLAME_THROWER: return &FlameStatDictionary;
    default: return nullptr;
    }
}

const TableWeaponData* TableManager::FindWeapon(WeaponDetailType kind) const
{
    // The dictionary is keyed by INDEX, so finding a kind means walking the rows in their order;
    // the first match wins.
    const auto weapon =
        std::ranges::find(WeaponDictionary, kind, [](const auto& entry) { return entry.second.WEAPON_DETAIL_TYPE; });
    return weapon == WeaponDictionary.end() ? nullptr : &weapon->second;
}

void TableManager::SetHealthLevel(int level)
{
    // The level must have a row. Loading passes 1, which the ladder check guarantees, and
    // OnHealthUpgrade passes the saved level.
    UnitMaxHp = UpgradeHealthDictionary.At(level).HEALTH_POINT;
    PlayerMaxHp = UnitMaxHp * SquadSize;
}
