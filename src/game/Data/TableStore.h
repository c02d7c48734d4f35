/*
 * Describes the columns of the weapon classes' level tables once, in a shared base, and gives each
 * class a row type of its own. Each Json struct inherits the columns and their bounds, and the
 * final struct after it wraps it in a TableRow. Code that needs only the columns can take the
 * base, as DataWeaponUpgradeStat does.
 */
#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"
#include "game/Data/ColumnBounds.h"

#include <string>

namespace OrvaneGame
{

/// One level of a weapon class, keyed by level from 1. The five classes' tables have the same columns.
struct WeaponStoreColumns
{
    int INDEX = 0;
    std::string NAME;
    float ATK = 0;
    static constexpr ColumnBounds ATK_BOUNDS = Factor;
    /// The shot interval is divided by this.
    float FIRE_RATE = 0;
    // The column is a divisor, so a higher value fires faster: at 2, an interval of 0.5 seconds
    // becomes 0.25.
    static constexpr ColumnBounds FIRE_RATE_BOUNDS = Factor;
    /// Extra ammunition for each soldier.
    int PLUS_BULLET_COUNT = 0;
    // Only the upper end comes from Ammunition. The lower end is 0, so that a level may add no
    // bullets.
    static constexpr ColumnBounds PLUS_BULLET_COUNT_BOUNDS = Between(0, Ammunition.Most);
    int PRICE = 0;
    static constexpr ColumnBounds PRICE_BOUNDS = Gold;

    // Reflection sees only the members named here, so a new column has to be added to this list
    // together with its _BOUNDS constant.
    BOOST_DESCRIBE_CLASS(WeaponStoreColumns, (),
                         (INDEX, NAME, ATK, FIRE_RATE, PLUS_BULLET_COUNT, PRICE, ATK_BOUNDS, FIRE_RATE_BOUNDS,
                          PLUS_BULLET_COUNT_BOUNDS, PRICE_BOUNDS),
                         (), ())
};

// Adds no columns. Naming WeaponStoreColumns as the base in the description is what lets
// reflection reach the inherited ones.
struct TableStore_PistolJson : WeaponStoreColumns
{
    BOOST_DESCRIBE_CLASS(TableStore_PistolJson, (WeaponStoreColumns), (), (), ())
};

struct TableStore_Pistol final : OrvaneBase::TableRow<TableStore_PistolJson>
{
};

struct TableStore_RifleJson : WeaponStoreColumns
{
    BOOST_DESCRIBE_CLASS(TableStore_RifleJson, (WeaponStoreColumns), (), (), ())
};

struct TableStore_Rifle final : OrvaneBase::TableRow<TableStore_RifleJson>
{
};

struct TableStore_ShotGunJson : WeaponStoreColumns
{
    BOOST_DESCRIBE_CLASS(TableStore_ShotGunJson, (WeaponStoreColumns), (), (), ())
};

struct TableStore_ShotGun final : OrvaneBase::TableRow<TableStore_ShotGunJson>
{
};

struct TableStore_LauncherJson : WeaponStoreColumns
{
    BOOST_DESCRIBE_CLASS(TableStore_LauncherJson, (WeaponStoreColumns), (), (), ())
};

struct TableStore_Launcher final : OrvaneBase::TableRow<TableStore_LauncherJson>
{
};

struct TableStore_FlameJson : WeaponStoreColumns
{
    BOOST_DESCRIBE_CLASS(TableStore_FlameJson, (WeaponStoreColumns), (), (), ())
};

struct TableStore_Flame final : OrvaneBase::TableRow<TableStore_FlameJson>
{
};

} // namespace OrvaneGame
