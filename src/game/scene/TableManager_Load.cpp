#include "game/scene/TableManager.h"

#include "engine/core/Log.h"
#include "framework/DataMaker/Scripts/PackedTables.h"
#include "game/scene/PlayerUnitController.h"

#include <algorithm>

using namespace engine;
using namespace OrvaneGame;
using OrvaneBase::PackedTables;

namespace
{

constexpr int ConfigKey = 1;

/// Every number in the tables is an amount, a time or a weight.
template <class Row>
TableManager::Table<Row> LoadRows(const PackedTables& file)
{
    TableManager::Table<Row> rows = file.Load<Row>();
    for (const auto& entry : rows)
    {
        const typename Row::Twin& columns = entry.second;
        ForEachField(columns, [&]<class Cell>(std::string_view column, const Cell& cell) {
            if constexpr (std::is_same_v<Cell, int> || std::is_same_v<Cell, float>)
                if (cell < 0)
                    file.Cell(entry.second, column).FailExpecting("0 or more");
        });
    }
    return rows;
}

/// A table of levels or sectors, which the game walks by adding 1 to the key.
template <class Row>
TableManager::Table<Row> LoadLadder(const PackedTables& file)
{
    TableManager::Table<Row> rows = LoadRows<Row>(file);
    for (int key = 1; key <= std::max(rows.Count(), 1); ++key)
        if (!rows.Contains(key))
            file.Table<Row>().Fail(fmt::format("row {} is missing: INDEX must count from 1 without a gap", key));
    return rows;
}

template <class Row>
void Require(bool isMet, const PackedTables& file, const Row& row, std::string_view column, std::string_view what)
{
    if (!isMet)
        file.Cell(row, column).FailExpecting(what);
}

/// The states that a soldier plays with the weapon in hand, named as PlayerUnitController names them.
std::vector<std::string> HoldingStates(const std::string& key)
{
    std::vector<std::string> states;
    for (const PlayerState state : {PlayerState::IDLE, PlayerState::WALK})
        states.push_back(key + "_" + std::string(EnumName(state)));
    return states;
}

template <class Row>
TableManager::Table<DataWeaponUpgradeStat> LoadWeaponClass(const PackedTables& file)
{
    TableManager::Table<DataWeaponUpgradeStat> stats;
    for (const auto& [level, row] : LoadLadder<Row>(file))
    {
        Require(row.FIRE_RATE > 0, file, row, "FIRE_RATE", "more than 0");
        stats.Add(level, DataWeaponUpgradeStat(row));
    }
    return stats;
}

/// The two things without which nothing else makes sense.
void RequireConfigAndSectors(const PackedTables& file)
{
    for (const DataNode& node : {file.Table<TableConfig>()[std::to_string(ConfigKey)], file.Table<TableSector>()})
    {
        if (!node.IsNull())
            continue;
        Log::Error("Data Load Error!");
        node.FailExpecting("an object");
    }
}

} // namespace

void TableManager::OnCreate()
{
    const PackedTables file;
    RequireConfigAndSectors(file);
    LoadConfig(file);
    LoadWeapons(file);
    LoadUpgrades(file);
    LoadDrops(file);
    LoadSectors(file);
    LoadOffers(file);
    LoadFinalZombies(file);
}

void TableManager::LoadConfig(const PackedTables& file)
{
    ConfigData = LoadRows<TableConfig>(file).At(ConfigKey);
    const TableConfig& row = ConfigData;
    Require(row.UNIT_MAX_COUNT >= 1 && row.UNIT_MAX_COUNT <= SquadSize, file, row, "UNIT_MAX_COUNT",
            fmt::format("1 to {}", SquadSize));
    Require(row.DEFAULT_UNIT_COUNT >= 1, file, row, "DEFAULT_UNIT_COUNT", "1 or more");
    Require(row.PLAYER_TAKE_DAMAGE_COOL_TIEM > 0, file, row, "PLAYER_TAKE_DAMAGE_COOL_TIEM", "more than 0");
    Require(row.FIRE_RATE_REVISION > 0, file, row, "FIRE_RATE_REVISION", "more than 0");

    DefaultWeaponIndex = row.DEFAULT_WEAPON_INDEX;
    DefaultUnitCount = row.DEFAULT_UNIT_COUNT;
    UnitMaxCount = row.UNIT_MAX_COUNT;
    Revision_FireRate = row.FIRE_RATE_REVISION;
    Revision_ATK = row.ATK_REVISION;
    UnitPrice = row.START_UNIT_PRICE;
    UnitPriceIncreaseRate = row.START_UNIT_PRICE_INCREASE_RATE;
    PlayerTakeDamageCoolTime = row.PLAYER_TAKE_DAMAGE_COOL_TIEM;
    ItemDisapearTime = row.WEAPON_DISAPEAR_TIME;
    ResultRewardMultipleAD = row.REWARD_AD_MULTIPLE;
    Offer_GoldRewardMultiValue = row.GOLD_OFFER_REWARD_MULTI_VALUE;
    Offer_GoldApearRate = row.GOLD_OFFER_APEAR_RATE;
    WeaponCountOfferRate = row.WEAPON_OFFER_RATE_COUNT;
    WeaponTimeOfferRate = row.WEAPON_OFFER_RATE_TIME;
}

void TableManager::LoadWeapons(const PackedTables& file)
{
    for (const auto& [key, row] : LoadRows<TableWeapon>(file))
    {
        const auto type = file.Cell(row, "WEAPON_TYPE").As<WeaponType>();
        const auto detailType = file.Cell(row, "WEAPON_DETAIL_TYPE").As<WeaponDetailType>();
        // The icon, the model in the soldiers' hands and the pickup are all looked up by the weapon.
        Require(detailType != WeaponDetailType::None, file, row, "WEAPON_DETAIL_TYPE", "one of the ten weapons");
        Require(type == ClassOf(detailType), file, row, "WEAPON_TYPE",
                fmt::format("{}, the class of a {}", EnumName(ClassOf(detailType)), EnumName(detailType)));
        Require(row.GRADE >= 1 && row.GRADE <= WeaponGradeCount, file, row, "GRADE",
                fmt::format("1 to {}", WeaponGradeCount));
        Require(row.FIRE_RATE > 0, file, row, "FIRE_RATE", "more than 0");
        for (const std::string& state : HoldingStates(row.ANIMATION_KEY))
            Require(SoldierAnimator->HasState(state), file, row, "ANIMATION_KEY",
                    fmt::format("a way of holding a weapon for which the soldier has the state {}", state));
        WeaponDictionary.Add(key, TableWeaponData(row, type, detailType));
    }
    // Every weapon look-up falls back on this one.
    Require(WeaponDictionary.Contains(DefaultWeaponIndex), file, ConfigData, "DEFAULT_WEAPON_INDEX",
            "a key of TableWeapon");
}

void TableManager::LoadUpgrades(const PackedTables& file)
{
    UpgradeSpeedDictionary = LoadLadder<TableUpgrade_Speed>(file);
    UpgradeAttackDictionary = LoadLadder<TableUpgrade_Attack>(file);
    UpgradeHealthDictionary = LoadLadder<TableUpgrade_Health>(file);
    for (const auto& [level, row] : UpgradeHealthDictionary)
        Require(row.HEALTH_POINT > 0, file, row, "HEALTH_POINT", "more than 0");
    // The progress is not read yet. Every run begins by catching up with it.
    SetHealthLevel(1);

    PistolStatDictionary = LoadWeaponClass<TableStore_Pistol>(file);
    RifleStatDictionary = LoadWeaponClass<TableStore_Rifle>(file);
    ShotGunStatDictionary = LoadWeaponClass<TableStore_ShotGun>(file);
    LauncherStatDictionary = LoadWeaponClass<TableStore_Launcher>(file);
    FlameStatDictionary = LoadWeaponClass<TableStore_Flame>(file);
}

void TableManager::LoadDrops(const PackedTables& file)
{
    DropWeaponDictionary = LoadRows<TableDropWeapon>(file);
    for (const auto& [key, row] : DropWeaponDictionary)
        RequireDroppableWeapons(file, row);
    for (const auto& [key, row] : LoadRows<TableDropBox>(file))
        DropBoxDictionary.Add(key, LoadBox(file, row));
}

void TableManager::RequireDroppableWeapons(const PackedTables& file, const TableDropWeapon& row) const
{
    // After the index, a weight for each weapon in turn.
    auto kind = WeaponDetailType::None;
    ForEachField(static_cast<const TableDropWeaponJson&>(row), [&]<class Cell>(std::string_view column, Cell weight) {
        if constexpr (std::is_same_v<Cell, float>)
        {
            kind = static_cast<WeaponDetailType>(static_cast<int>(kind) + 1);
            const bool isLast = kind == WeaponDetailType::PowerFlameThrower;
            if ((weight > 0 || isLast) && !FindWeapon(kind))
                file.Cell(row, column)
                    .Fail(fmt::format("this row may drop a {}{}, but no row of TableWeapon is one", EnumName(kind),
                                      isLast ? ", the last weapon, which takes a draw on the total" : ""));
        }
    });
}

ItemBox TableManager::LoadBox(const PackedTables& file, const TableDropBox& row) const
{
    ItemBox box;
    for (int group = 0; group < BoxGroupCount; ++group)
    {
        const std::string prefix = fmt::format("GROUP{}_", group + 1);
        const FieldItem item{file.Cell(row, prefix + "ITEM_TYPE").As<FieldItemType>(),
                             file.Cell(row, prefix + "REWARD_VALUE").As<float>(),
                             file.Cell(row, prefix + "RATE").As<float>()};
        const bool isWeapon = item.ItemType == FieldItemType::WEAPON || item.ItemType == FieldItemType::WEAPON_AD;
        Require(!isWeapon ||
                    (item.Value == std::round(item.Value) && WeaponDictionary.Contains(RoundToInt(item.Value))),
                file, row, prefix + "REWARD_VALUE", "a key of TableWeapon, for the weapon in the box");
        box[group] = item;
    }
    return box;
}

void TableManager::LoadSectors(const PackedTables& file)
{
    SectorDictionaty = LoadLadder<TableSector>(file);
    if (SectorDictionaty.Count() != LastSectorLevel)
        file.Table<TableSector>().Fail(fmt::format("expected a row for each of the city's {} sectors, found {}",
                                                   LastSectorLevel, SectorDictionaty.Count()));
    for (const auto& [number, row] : SectorDictionaty)
    {
        Require(SectorDictionaty.Contains(row.SECTOR_LEVEL), file, row, "SECTOR_LEVEL", "the number of a sector");
        Require(DropWeaponDictionary.Contains(row.WEAPON_DROP_INDEX), file, row, "WEAPON_DROP_INDEX",
                "a key of TableDropWeapon");
        Require(DropBoxDictionary.Contains(row.BOX_DROP_INDEX), file, row, "BOX_DROP_INDEX", "a key of TableDropBox");
    }
}

void TableManager::LoadOffers(const PackedTables& file)
{
    for (const auto& [key, row] : LoadRows<TableHealthOfferRate>(file))
        HealthOfferRateList.push_back(row);
    std::ranges::stable_sort(HealthOfferRateList, {}, &TableHealthOfferRate::REMAIN_HP_CONDITION);

    using enum WeaponDetailType;
    WeaponLevelList = {{0, BurstRifle}, {0, SixShotGun}, {0, SpeedLauncher}, {0, PowerFlameThrower}};
    for (const auto& [key, row] : LoadRows<TableWeaponOfferUpgrade>(file))
    {
        // The first four slots offer the upgraded weapons in the order of their classes' levels, the others their
        // plain counterparts: a slot may name any weapon of its half.
        const bool isUpgraded = WeaponOfferUpgradeList.size() < WeaponLevelList.size();
        if (WeaponOfferUpgradeList.size() == 2 * WeaponLevelList.size())
            file.Cell(row, "INDEX").Fail("there are only eight slots, one for each weapon that can be offered");
        for (const PlayerWeaponLevel& upgraded : WeaponLevelList)
        {
            const WeaponDetailType offered =
                isUpgraded ? upgraded.LevelWeaponType : PlainCounterpart(upgraded.LevelWeaponType);
            if (!FindWeapon(offered))
                file.Cell(row, "INDEX")
                    .Fail(fmt::format("this slot may offer a {}, but no row of TableWeapon is one", EnumName(offered)));
        }
        WeaponOfferUpgradeList.push_back(row);
        OfferTotalRate += row.OFFER_RATE;
        AD_TotalRate += row.AD_RATE;
    }
}

void TableManager::LoadFinalZombies(const PackedTables& file)
{
    // The first row of a kind wins.
    for (const auto& [key, row] : LoadRows<TableFinalZombie>(file))
    {
        const auto kind = file.Cell(row, "STAT_TYPE").As<ZombieType>();
        ZombieDataDictionary.Add(kind, ZombieData(row, kind));
    }
    // The last sector brings back the zombies of all the others, bosses included.
    ForEachEnumerator<ZombieType>([&](std::string_view name, ZombieType kind) {
        if (!ZombieDataDictionary.Contains(kind))
            file.Table<TableFinalZombie>().Fail(fmt::format("no row has the STAT_TYPE {}", name));
    });
}
