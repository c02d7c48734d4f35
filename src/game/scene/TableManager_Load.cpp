/*
 * Fills the balance tables when the manager is created and fails on the first value that the game
 * could not use. Rows come in through LoadRows, which holds each number column to its declared
 * bounds; tables of levels and sectors also pass LoadLadder, which refuses gaps in their keys. The
 * loading steps then check what one table says about another. Their order matters: the
 * configuration comes before the weapons, the weapons before upgrades, drops and offers, and the
 * drops before the sectors.
 */
#include "game/scene/TableManager.h"

#include "engine/core/Log.h"
#include "framework/DataMaker/Scripts/PackedTables.h"
#include "game/scene/PlayerUnitController.h"

#include <algorithm>
#include <cassert>

using namespace engine;
using namespace OrvaneGame;
using OrvaneBase::PackedTables;

namespace
{

// RequireConfigAndSectors and LoadConfig must look for the same row, so both take its key from
// here.
constexpr int ConfigKey = 1;

/// A key has the rules of keys: each table's own, and those of the columns that name it.
constexpr std::string_view KeyColumn = "INDEX";
constexpr ColumnBounds KeyBounds = AtLeast(0);
constexpr std::string_view BoundsSuffix = "_BOUNDS";

template <class Cell>
constexpr bool IsNumber = std::is_same_v<Cell, int> || std::is_same_v<Cell, float>;

constexpr bool NamesBoundsOf(std::string_view name, std::string_view column)
{
    // The sizes must add up as well: for the column PRICE, a name such as PRICE_RATE_BOUNDS has
    // the right start and end but belongs to another column.
    return name.size() == column.size() + BoundsSuffix.size() && name.starts_with(column) &&
           name.ends_with(BoundsSuffix);
}

/// Declared beside the column, or null.
template <class Twin>
const ColumnBounds* BoundsOf(std::string_view column)
{
    // The pointer leads to a static member of the twin, so it stays valid after the call.
    const ColumnBounds* found = nullptr;
    ForEachStaticField<Twin>([&]<class Static>(std::string_view name, const Static& bounds) {
        if constexpr (std::is_same_v<Static, ColumnBounds>)
            if (NamesBoundsOf(name, column))
                found = &bounds;
    });
    return found;
}

/// By names alone: the sanitizers make the address of a static no constant.
template <class Twin>
constexpr bool DeclaresBoundsOf(std::string_view column)
{
    // This uses the same name test as BoundsOf, so a column that passes here at compile time is
    // found there at run time.
    bool isDeclared = false;
    ForEachStaticField<Twin>([&]<class Static>(std::string_view name, const Static&) {
        if constexpr (std::is_same_v<Static, ColumnBounds>)
            isDeclared = isDeclared || NamesBoundsOf(name, column);
    });
    return isDeclared;
}

template <class Twin>
constexpr bool DeclaresBoundsOfEveryNumber()
{
    using namespace boost::describe;
    // The key column is excused, since KeyBounds covers it in every table. Inherited columns count
    // too.
    bool isEveryOne = true;
    boost::mp11::mp_for_each<describe_members<Twin, mod_any_access | mod_inherited>>([&](auto field) {
        using Cell = std::remove_cvref_t<decltype(std::declval<const Twin&>().*field.pointer)>;
        const std::string_view column = field.name;
        if constexpr (IsNumber<Cell>)
            isEveryOne = isEveryOne && (column == KeyColumn || DeclaresBoundsOf<Twin>(column));
    });
    return isEveryOne;
}

/// The value of another number column of the row, which bounds may name as an end.
template <class Twin>
double ColumnValue(const Twin& columns, std::string_view wanted)
{
    // Int and float columns both come back as double, so a column of one type can bound a column
    // of the other.
    std::optional<double> found;
    ForEachField(columns, [&]<class Cell>(std::string_view column, const Cell& cell) {
        if constexpr (IsNumber<Cell>)
            if (column == wanted)
                found = cell;
    });
    assert(found && "bounds name a number column of their own row");
    return *found;
}

template <class Row, class Cell>
void RequireWithinBounds(const PackedTables& file, const Row& row, std::string_view column, Cell value)
{
    const typename Row::Twin& columns = row;
    // The dereference relies on the static_assert in LoadRows: a number column without bounds does
    // not compile. Another caller would need the same check.
    const ColumnBounds& bounds = column == KeyColumn ? KeyBounds : *BoundsOf<typename Row::Twin>(column);
    // An end is a fixed number unless the bounds name a column. If MostColumn names one that holds
    // 8 in this row, a value of 9 is refused, though a row with 12 there may accept it.
    const double least = bounds.LeastColumn.empty() ? bounds.Least : ColumnValue(columns, bounds.LeastColumn);
    const double most = bounds.MostColumn.empty() ? bounds.Most : ColumnValue(columns, bounds.MostColumn);
    if (!bounds.Holds(value, least, most))
        file.Cell(row, column).FailExpecting(bounds.Expected(least, most));
}

/// Every number within the bounds that its row declares beside it.
template <class Row>
TableManager::Table<Row> LoadRows(const PackedTables& file)
{
    // A new number column without bounds stops the build here, before it could be loaded
    // unchecked.
    static_assert(DeclaresBoundsOfEveryNumber<typename Row::Twin>(), "declare the bounds of each number column");
    TableManager::Table<Row> rows = file.Load<Row>();
    for (const auto& entry : rows)
    {
        const typename Row::Twin& columns = entry.second;
        ForEachField(columns, [&]<class Cell>(std::string_view column, const Cell& cell) {
            // The lambda is compiled for the type of each column, so the call must be dropped at
            // compile time for text cells, which have no numeric bounds.
            if constexpr (IsNumber<Cell>)
                RequireWithinBounds(file, entry.second, column, cell);
        });
    }
    return rows;
}

/// A table of levels or sectors, which the game walks by adding 1 to the key.
template <class Row>
TableManager::Table<Row> LoadLadder(const PackedTables& file)
{
    TableManager::Table<Row> rows = LoadRows<Row>(file);
    // Checking as many keys as there are rows is enough: keys 1, 2 and 4 make three rows, and 3 is
    // found missing. The max makes an empty table fail as well, on row 1.
    for (int key = 1; key <= std::max(rows.Count(), 1); ++key)
        if (!rows.Contains(key))
            file.Table<Row>().Fail(fmt::format("row {} is missing: INDEX must count from 1 without a gap", key));
    return rows;
}

template <class Row>
void Require(bool isMet, const PackedTables& file, const Row& row, std::string_view column, std::string_view what)
{
    // The caller builds the text before the rule is tested, so the expressions in it must also
    // work for a correct row.
    if (!isMet)
        file.Cell(row, column).FailExpecting(what);
}

/// The states that a soldier plays with the weapon in hand, named as PlayerUnitController names them.
std::vector<std::string> HoldingStates(const std::string& key)
{
    std::vector<std::string> states;
    // The key RIFLE gives RIFLE_IDLE and RIFLE_WALK. The joining must stay in step with
    // PlayerUnitController::BuildStateName, or the check would ask the animator for names that are
    // not played. DIE is absent because its states carry no weapon key.
    for (const PlayerState state : {PlayerState::IDLE, PlayerState::WALK})
        states.push_back(key + "_" + std::string(EnumName(state)));
    return states;
}

template <class Row>
TableManager::Table<DataWeaponUpgradeStat> LoadWeaponClass(const PackedTables& file)
{
    TableManager::Table<DataWeaponUpgradeStat> stats;
    // Each class has its own row type in the file. Turning them all into DataWeaponUpgradeStat
    // lets StatsOf offer any class as one type of table. The levels stay the keys, still without
    // gaps.
    for (const auto& [level, row] : LoadLadder<Row>(file))
        stats.Add(level, DataWeaponUpgradeStat(row));
    return stats;
}

/// The outermost bullets of a shot fly no further aside than square to the aim: none leaves behind the shooter.
void RequireFanInFront(const PackedTables& file, const TableWeapon& row)
{
    constexpr float QuarterTurn = 90;
    // The fan is centred on the aim, so the outermost bullet is off by half the sum of the gaps.
    // Five bullets have 4 gaps: 45 degrees between them puts the outermost at 90, which is
    // allowed, while 46 gives 92 and fails. A single bullet has no gap, so the product is 0 and
    // the division in the message is not reached.
    const auto gaps = static_cast<float>(row.FIRE_COUNT - 1);
    if (row.MULTI_FIRE_ANGLE * gaps / 2 > QuarterTurn)
        file.Cell(row, "MULTI_FIRE_ANGLE")
            .FailExpecting(fmt::format("at most {} degrees between neighbours, so that the outermost of {} bullets fly "
                                       "no further aside than square to the aim",
                                       2 * QuarterTurn / gaps, row.FIRE_COUNT));
}

/// The two things without which nothing else makes sense.
void RequireConfigAndSectors(const PackedTables& file)
{
    // This looks at the raw nodes, before typed loading, so that LoadConfig can count on its row
    // being there.
    for (const DataNode& node : {file.Table<TableConfig>()[std::to_string(ConfigKey)], file.Table<TableSector>()})
    {
        if (!node.IsNull())
            continue;
        // The log line comes first because FailExpecting throws.
        Log::Error("Data Load Error!");
        node.FailExpecting("an object");
    }
}

} // namespace

void TableManager::OnCreate()
{
    // The packed tables last only until the end of this method, so each step copies what the game
    // needs into the manager's fields.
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
    // The row is copied into the field, because the loaded table is gone at the end of this
    // statement. The reference below names the copy, and later checks use it to point at the
    // configuration's cells.
    ConfigData = LoadRows<TableConfig>(file).At(ConfigKey);
    const TableConfig& row = ConfigData;
    // UnitMaxHp and PlayerMaxHp are not set in this method; they follow from the health levels,
    // which are loaded later.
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
        // The two columns are parsed here and handed to TableWeaponData, so the rest of the game
        // compares enumerators, not text.
        const auto type = file.Cell(row, "WEAPON_TYPE").As<WeaponType>();
        const auto detailType = file.Cell(row, "WEAPON_DETAIL_TYPE").As<WeaponDetailType>();
        // The icon, the model in the soldiers' hands and the pickup are all looked up by the weapon.
        Require(detailType != WeaponDetailType::None, file, row, "WEAPON_DETAIL_TYPE", "one of the ten weapons");
        // None has been refused above, so ClassOf is asked about a real weapon. The two columns
        // must agree because the stats are chosen by the class: a wrong one would give the weapon
        // another class's fire rate.
        Require(type == ClassOf(detailType), file, row, "WEAPON_TYPE",
                fmt::format("{}, the class of a {}", EnumName(ClassOf(detailType)), EnumName(detailType)));
        RequireFanInFront(file, row);
        // Each state is checked by itself, so the error names the one that the animator lacks.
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
    // SetHealthLevel reads level 1 of this table, so it has to be filled first. LoadLadder has
    // made sure that the level exists.
    UpgradeHealthDictionary = LoadLadder<TableUpgrade_Health>(file);
    // The progress is not read yet. Every run begins by catching up with it.
    SetHealthLevel(1);

    PistolStatDictionary = LoadWeaponClass<TableStore_Pistol>(file);
    RifleStatDictionary = LoadWeaponClass<TableStore_Rifle>(file);
    ShotGunStatDictionary = LoadWeaponClass<TableStore_ShotGun>(file);
    LauncherStatDictionary = LoadWeaponClass<TableStore_Launcher>(file);
    FlameStatDictionary = LoadWeaponClass<TableStore_Flame>(file);
    // This needs the stats of all five classes, the weapons and the configured revision, so it
    // runs last.
    RequirePlayableShotIntervals(file);
}

void TableManager::RequirePlayableShotIntervals(const PackedTables& file) const
{
    // Each weapon is tried at each level of its class, since an interval depends on both. With a
    // FIRE_RATE of 0.6, a level's FireRate of 1.5 and a revision of 1, the interval is 0.4 s.
    // StatsOf is used without a null check, which relies on LoadWeapons having matched each weapon
    // with its class.
    for (const auto& [key, weapon] : WeaponDictionary)
        for (const auto& [level, stats] : *StatsOf(weapon.WEAPON_TYPE))
        {
            // As the squad's controller reckons it.
            const float interval = weapon.FIRE_RATE / stats.FireRate * Revision_FireRate;
            // An interval of exactly the limit passes.
            if (interval > LongestShotInterval)
                file.Table<TableWeapon>()[std::to_string(key)]["FIRE_RATE"].Fail(
                    fmt::format("expected at most {} s between shots at every level of the class, after "
                                "FIRE_RATE_REVISION, found {} s at level {}",
                                LongestShotInterval, interval, level));
        }
}

void TableManager::LoadDrops(const PackedTables& file)
{
    // The weapons must be loaded by now: both the weights and the boxes are checked against them.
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
    // Weapons and columns are paired by position alone: the first float column belongs to the kind
    // after None, the second to the next. The columns must therefore keep the order of the enum,
    // and a float column that is not a weight would shift the pairs behind it.
    ForEachField(static_cast<const TableDropWeaponJson&>(row), [&]<class Cell>(std::string_view column, Cell weight) {
        if constexpr (std::is_same_v<Cell, float>)
        {
            // The kind moves on for a weight of 0 too, or the columns after it would be checked
            // against the wrong weapon.
            kind = static_cast<WeaponDetailType>(static_cast<int>(kind) + 1);
            // A weight of 0 excuses a weapon from having a row, but not the last one: a draw that
            // reaches the total falls to it whatever its weight.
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
        // Groups count from 0 in the box but from 1 in the column names, so box[0] is read from
        // GROUP1_ITEM_TYPE, GROUP1_REWARD_VALUE and GROUP1_RATE.
        const std::string prefix = fmt::format("GROUP{}_", group + 1);
        const FieldItem item{file.Cell(row, prefix + "ITEM_TYPE").As<FieldItemType>(),
                             file.Cell(row, prefix + "REWARD_VALUE").As<float>(),
                             file.Cell(row, prefix + "RATE").As<float>()};
        // For these two kinds the reward value is a weapon's key held in a float. It must be a
        // whole number, so that 12.5 is refused instead of being rounded to some other weapon's
        // key. For other kinds the value is not a key and passes as it is.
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
    // The ladder has no gaps, so the right count proves that the keys are exactly 1 to
    // LastSectorLevel.
    if (SectorDictionaty.Count() != LastSectorLevel)
        file.Table<TableSector>().Fail(fmt::format("expected a row for each of the city's {} sectors, found {}",
                                                   LastSectorLevel, SectorDictionaty.Count()));
    for (const auto& [number, row] : SectorDictionaty)
    {
        // A sector refers to its drops by key, so both drop tables must be filled before this
        // runs.
        Require(DropWeaponDictionary.Contains(row.WEAPON_DROP_INDEX), file, row, "WEAPON_DROP_INDEX",
                "a key of TableDropWeapon");
        Require(DropBoxDictionary.Contains(row.BOX_DROP_INDEX), file, row, "BOX_DROP_INDEX", "a key of TableDropBox");
    }
}

void TableManager::LoadOffers(const PackedTables& file)
{
    // This method appends to the lists and adds to the totals without clearing them, so it must
    // run only once for a manager.
    for (const auto& [key, row] : LoadRows<TableHealthOfferRate>(file))
        HealthOfferRateList.push_back(row);
    // The sort is stable: rows with the same condition keep their order from the table.
    std::ranges::stable_sort(HealthOfferRateList, {}, &TableHealthOfferRate::REMAIN_HP_CONDITION);

    using enum WeaponDetailType;
    // The levels are 0 for now, so this order is only a start until the weapons are ranked. The
    // length matters already: it splits the offer slots below into halves.
    WeaponLevelList = {{0, BurstRifle}, {0, SixShotGun}, {0, SpeedLauncher}, {0, PowerFlameThrower}};
    for (const auto& [key, row] : LoadRows<TableWeaponOfferUpgrade>(file))
    {
        // The first four slots offer the upgraded weapons in the order of their classes' levels, the others their
        // plain counterparts: a slot may name any weapon of its half.
        const bool isUpgraded = WeaponOfferUpgradeList.size() < WeaponLevelList.size();
        // The list grows by one with each row, so its size is the number of the current slot.
        // Sizes 0 to 3 are the upgraded half and 4 to 7 the plain one; a ninth row finds size 8
        // and fails.
        if (WeaponOfferUpgradeList.size() == 2 * WeaponLevelList.size())
            file.Cell(row, "INDEX").Fail("there are only eight slots, one for each weapon that can be offered");
        // The ranking can put any of the four into a slot, so each row is checked against all of
        // them, not just the one in the same position now.
        for (const PlayerWeaponLevel& upgraded : WeaponLevelList)
        {
            const WeaponDetailType offered =
                isUpgraded ? upgraded.LevelWeaponType : PlainCounterpart(upgraded.LevelWeaponType);
            if (!FindWeapon(offered))
                file.Cell(row, "INDEX")
                    .Fail(fmt::format("this slot may offer a {}, but no row of TableWeapon is one", EnumName(offered)));
        }
        WeaponOfferUpgradeList.push_back(row);
        // The weights add up over all slots, separately for special and advertised offers, to give
        // each kind of roll its total.
        OfferTotalRate += row.OFFER_RATE;
        AD_TotalRate += row.AD_RATE;
    }
}

void TableManager::LoadFinalZombies(const PackedTables& file)
{
    // The first row of a kind wins.
    for (const auto& [key, row] : LoadRows<TableFinalZombie>(file))
    {
        // The kind comes from the STAT_TYPE column and becomes the key of the dictionary; the
        // row's own key is not kept as one.
        const auto kind = file.Cell(row, "STAT_TYPE").As<ZombieType>();
        ZombieDataDictionary.Add(kind, ZombieData(row, kind));
    }
    // The last sector brings back the zombies of all the others, bosses included.
    ForEachEnumerator<ZombieType>([&](std::string_view name, ZombieType kind) {
        // This goes through the enum, not the table, so a kind added to ZombieType needs a row
        // before the game will load.
        if (!ZombieDataDictionary.Contains(kind))
            file.Table<TableFinalZombie>().Fail(fmt::format("no row has the STAT_TYPE {}", name));
    });
}
