#pragma once

#include "base/Singletons/MonoSingleton.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/OrderedMap.h"
#include "game/Data/TableRecords.h"
#include "game/Data/Tables.h"

#include <optional>
#include <vector>

namespace OrvaneBase
{
class PackedTables;
}

/// Owns the game's balance: loads and checks the tables when it is created, and answers look-ups and weighted rolls.
/// Whatever is wrong in them is a DataError with the table, the row and the column. So is every number outside the
/// range that its row declares beside it, a weapon that would fire too seldom at some level of its class or fan its
/// bullets out behind the shooter, and every value that the game would look up later and not find: a weapon, a
/// sector, a drop or box row, a grade, an animation state, the stats of a zombie. Its fields are for reading.
class TableManager : public MonoSingleton<TableManager>
{
public:
    template <class Row>
    using Table = engine::OrderedMap<int, Row>;

    /// The scene has this many soldiers.
    static constexpr int SquadSize = SquadSoldierCount;

    /// The soldiers' animator, which must know how to hold every weapon. From the scene.
    engine::Asset<engine::AnimatorController> SoldierAnimator;

    // From the configuration row

    int DefaultWeaponIndex = 0;
    int DefaultUnitCount = 0;
    int UnitMaxCount = 0;
    /// One soldier's full health, and a full squad's, as of the last OnHealthUpgrade().
    float UnitMaxHp = 0;
    float PlayerMaxHp = 0;
    float Revision_FireRate = 0;
    float Revision_ATK = 0;
    int UnitPrice = 0;
    float UnitPriceIncreaseRate = 0;
    float PlayerTakeDamageCoolTime = 0;
    float ResultRewardMultipleAD = 0;
    float Offer_GoldRewardMultiValue = 0;
    float Offer_GoldApearRate = 0;
    float WeaponCountOfferRate = 0;
    float WeaponTimeOfferRate = 0;
    float ItemDisapearTime = 0;

    // The tables, in the order of the file

    OrvaneGame::TableConfig ConfigData;
    Table<TableWeaponData> WeaponDictionary;
    Table<OrvaneGame::TableSector> SectorDictionaty;
    Table<OrvaneGame::TableUpgrade_Speed> UpgradeSpeedDictionary;
    Table<OrvaneGame::TableUpgrade_Attack> UpgradeAttackDictionary;
    Table<OrvaneGame::TableUpgrade_Health> UpgradeHealthDictionary;
    Table<DataWeaponUpgradeStat> PistolStatDictionary;
    Table<DataWeaponUpgradeStat> RifleStatDictionary;
    Table<DataWeaponUpgradeStat> ShotGunStatDictionary;
    Table<DataWeaponUpgradeStat> LauncherStatDictionary;
    Table<DataWeaponUpgradeStat> FlameStatDictionary;
    engine::OrderedMap<ZombieType, ZombieData> ZombieDataDictionary;
    Table<OrvaneGame::TableDropWeapon> DropWeaponDictionary;
    /// The rows of TableDropBox, with their kinds parsed.
    Table<ItemBox> DropBoxDictionary;
    /// The lowest health first.
    std::vector<OrvaneGame::TableHealthOfferRate> HealthOfferRateList;
    std::vector<OrvaneGame::TableWeaponOfferUpgrade> WeaponOfferUpgradeList;
    /// The four upgraded weapons, the best-levelled class first as of the last weapon roll.
    std::vector<PlayerWeaponLevel> WeaponLevelList;
    float OfferTotalRate = 0;
    float AD_TotalRate = 0;

    // Weapons

    /// A key without a row is logged, and gives the default weapon.
    const TableWeaponData& GetWeaponData(int weaponIndex) const;
    /// The class at its saved level. NONE gives the pistol's first level.
    const DataWeaponUpgradeStat& GetWeaponData(WeaponType type) const;
    /// Null at the top level.
    const DataWeaponUpgradeStat* GetWeaponNextLvData(WeaponType type) const;
    /// The key of the first weapon of this kind, or else the default weapon's.
    int GetWeaponIndex(WeaponDetailType kind) const;

    // Upgrade tracks

    /// The attack factor at the saved level.
    float PlayerATK() const;
    /// Brings UnitMaxHp and PlayerMaxHp up to the saved level.
    void OnHealthUpgrade();
    int TopLevel(PlayerStatType track) const;
    int TopLevel(WeaponType track) const;
    /// The gold that buys `level`; none when the track has no such level.
    std::optional<int> PriceOf(PlayerStatType track, int level) const;
    std::optional<int> PriceOf(WeaponType track, int level) const;

    // Rolls, each of exactly one draw

    WeaponDetailType GetRandomDropWeapon(int randomIndex) const;
    FieldItem GetRandomItem(int index) const;
    /// The chance depends on the health that the front soldier has left.
    bool IsHealthOfferApear() const;
    /// The weapon of a special offer, or else an advertised one. None when the offer table is empty.
    WeaponDetailType GetWeaponRandomData(bool isOfferMode);

    BOOST_DESCRIBE_CLASS(TableManager, (), (SoldierAnimator), (), ())

private:
    void OnCreate() override;

    void LoadConfig(const OrvaneBase::PackedTables& file);
    void LoadWeapons(const OrvaneBase::PackedTables& file);
    void LoadUpgrades(const OrvaneBase::PackedTables& file);
    /// Each weapon must fire often enough at each level of its class.
    void RequirePlayableShotIntervals(const OrvaneBase::PackedTables& file) const;
    void LoadDrops(const OrvaneBase::PackedTables& file);
    /// Each weapon that the row can drop must have a row of its own.
    void RequireDroppableWeapons(const OrvaneBase::PackedTables& file, const OrvaneGame::TableDropWeapon& row) const;
    ItemBox LoadBox(const OrvaneBase::PackedTables& file, const OrvaneGame::TableDropBox& row) const;
    void LoadSectors(const OrvaneBase::PackedTables& file);
    void LoadOffers(const OrvaneBase::PackedTables& file);
    void LoadFinalZombies(const OrvaneBase::PackedTables& file);

    /// Null for NONE.
    const Table<DataWeaponUpgradeStat>* StatsOf(WeaponType track) const;
    /// The first weapon of this kind, or null.
    const TableWeaponData* FindWeapon(WeaponDetailType kind) const;
    void SetHealthLevel(int level);
    void RankWeapons();
    /// Negative when `a` ranks before `b`.
    static int CompareWeaponLevel(const PlayerWeaponLevel& a, const PlayerWeaponLevel& b);
};
