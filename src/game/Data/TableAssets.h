/*
 * Gives every table two empty types that differ only in their template arguments: an asset built
 * on the plain struct of columns, and a manager built on the row class. All behaviour comes from
 * the two base templates. The two lists name the same tables in the same order, so a new table
 * needs a line in each.
 */
#pragma once

#include "framework/DataMaker/Scripts/AbstractDataManager.h"
#include "framework/DataMaker/Scripts/DataAsset.h"
#include "game/Data/Tables.h"

/// The asset and the manager of each table, through which its sheet is prepared. The running game needs neither: it
/// reads the packed table file.
namespace OrvaneGame
{

using OrvaneBase::DataAsset;
using OrvaneBase::RowManager;

// clang-format off
struct TableConfigAsset final : DataAsset<TableConfigJson> {};
// An asset takes the Json struct, which holds the columns themselves, and not the row class that
// wraps it.
struct TableDropBoxAsset final : DataAsset<TableDropBoxJson> {};
struct TableDropWeaponAsset final : DataAsset<TableDropWeaponJson> {};
struct TableFinalZombieAsset final : DataAsset<TableFinalZombieJson> {};
struct TableHealthOfferRateAsset final : DataAsset<TableHealthOfferRateJson> {};
struct TableSectorAsset final : DataAsset<TableSectorJson> {};
// The five Store_ tables match the five weapon classes of WeaponType, NONE aside.
struct TableStore_FlameAsset final : DataAsset<TableStore_FlameJson> {};
struct TableStore_LauncherAsset final : DataAsset<TableStore_LauncherJson> {};
struct TableStore_PistolAsset final : DataAsset<TableStore_PistolJson> {};
struct TableStore_RifleAsset final : DataAsset<TableStore_RifleJson> {};
struct TableStore_ShotGunAsset final : DataAsset<TableStore_ShotGunJson> {};
// The three Upgrade_ tables match the squad's tracks in PlayerStatType.
struct TableUpgrade_AttackAsset final : DataAsset<TableUpgrade_AttackJson> {};
struct TableUpgrade_HealthAsset final : DataAsset<TableUpgrade_HealthJson> {};
struct TableUpgrade_SpeedAsset final : DataAsset<TableUpgrade_SpeedJson> {};
struct TableWeaponAsset final : DataAsset<TableWeaponJson> {};
struct TableWeaponOfferUpgradeAsset final : DataAsset<TableWeaponOfferUpgradeJson> {};

// A manager passes itself as the first argument, so that the base template knows the derived type.
// The second is the row class, not the Json struct. Both must name the same table as the manager:
// a line copied for a new table has three names to change here, against two in an asset.
struct TableConfigManager final : RowManager<TableConfigManager, TableConfig> {};
struct TableDropBoxManager final : RowManager<TableDropBoxManager, TableDropBox> {};
struct TableDropWeaponManager final : RowManager<TableDropWeaponManager, TableDropWeapon> {};
struct TableFinalZombieManager final : RowManager<TableFinalZombieManager, TableFinalZombie> {};
struct TableHealthOfferRateManager final : RowManager<TableHealthOfferRateManager, TableHealthOfferRate> {};
struct TableSectorManager final : RowManager<TableSectorManager, TableSector> {};
struct TableStore_FlameManager final : RowManager<TableStore_FlameManager, TableStore_Flame> {};
struct TableStore_LauncherManager final : RowManager<TableStore_LauncherManager, TableStore_Launcher> {};
struct TableStore_PistolManager final : RowManager<TableStore_PistolManager, TableStore_Pistol> {};
struct TableStore_RifleManager final : RowManager<TableStore_RifleManager, TableStore_Rifle> {};
struct TableStore_ShotGunManager final : RowManager<TableStore_ShotGunManager, TableStore_ShotGun> {};
struct TableUpgrade_AttackManager final : RowManager<TableUpgrade_AttackManager, TableUpgrade_Attack> {};
struct TableUpgrade_HealthManager final : RowManager<TableUpgrade_HealthManager, TableUpgrade_Health> {};
struct TableUpgrade_SpeedManager final : RowManager<TableUpgrade_SpeedManager, TableUpgrade_Speed> {};
struct TableWeaponManager final : RowManager<TableWeaponManager, TableWeapon> {};
struct TableWeaponOfferUpgradeManager final : RowManager<TableWeaponOfferUpgradeManager, TableWeaponOfferUpgrade> {};
// clang-format on

} // namespace OrvaneGame
