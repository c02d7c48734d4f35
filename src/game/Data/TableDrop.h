/*
 * Declares the rows of two drop tables, one that weighs weapons and one that weighs the contents
 * of a box. Each Json struct pairs its number columns, the index aside, with a static range, and
 * describes both to Boost.Describe so that generic code can find them by name. The row classes add
 * nothing to the TableRow base that they instantiate.
 */
#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"
#include "game/Data/ColumnBounds.h"

#include <string>

namespace OrvaneGame
{

/// The relative weights of the ten weapons in a drop.
struct TableDropWeaponJson
{
    int INDEX = 0;
    // The columns follow the order of WeaponDetailType after None. Only the proportion between
    // weights matters: with 3 here, 1 in the next column and 0 in the rest, this weapon's share is
    // 3 of 4.
    float ONE_HAND_GUN_RATE = 0;
    // Being static, a range belongs to the type and takes no room in a row. Weight admits 0, and
    // ten weights at its upper end add up to 1e7, far within a float.
    static constexpr ColumnBounds ONE_HAND_GUN_RATE_BOUNDS = Weight;
    float TWO_HAND_GUN_RATE = 0;
    static constexpr ColumnBounds TWO_HAND_GUN_RATE_BOUNDS = Weight;
    float RIFLE_RATE = 0;
    static constexpr ColumnBounds RIFLE_RATE_BOUNDS = Weight;
    float BURST_RIFLE_RATE = 0;
    static constexpr ColumnBounds BURST_RIFLE_RATE_BOUNDS = Weight;
    float THREE_SHOT_GUN_RATE = 0;
    static constexpr ColumnBounds THREE_SHOT_GUN_RATE_BOUNDS = Weight;
    float SIX_SHOT_GUN_RATE = 0;
    static constexpr ColumnBounds SIX_SHOT_GUN_RATE_BOUNDS = Weight;
    float LAUNCHER_RATE = 0;
    static constexpr ColumnBounds LAUNCHER_RATE_BOUNDS = Weight;
    float SPEED_LAUNCHER_RATE = 0;
    static constexpr ColumnBounds SPEED_LAUNCHER_RATE_BOUNDS = Weight;
    float FLAMETHROWER_RATE = 0;
    static constexpr ColumnBounds FLAMETHROWER_RATE_BOUNDS = Weight;
    float POWER_FLAMETHROWER_RATE = 0;
    static constexpr ColumnBounds POWER_FLAMETHROWER_RATE_BOUNDS = Weight;

    // Reflection sees only what is listed here. A new column needs its own name and that of its
    // range in the list, spelled as declared, since the range is found by the column's name with
    // the suffix.
    BOOST_DESCRIBE_CLASS(TableDropWeaponJson, (),
                         (INDEX, ONE_HAND_GUN_RATE, TWO_HAND_GUN_RATE, RIFLE_RATE, BURST_RIFLE_RATE,
                          THREE_SHOT_GUN_RATE, SIX_SHOT_GUN_RATE, LAUNCHER_RATE, SPEED_LAUNCHER_RATE, FLAMETHROWER_RATE,
                          POWER_FLAMETHROWER_RATE, ONE_HAND_GUN_RATE_BOUNDS, TWO_HAND_GUN_RATE_BOUNDS,
                          RIFLE_RATE_BOUNDS, BURST_RIFLE_RATE_BOUNDS, THREE_SHOT_GUN_RATE_BOUNDS,
                          SIX_SHOT_GUN_RATE_BOUNDS, LAUNCHER_RATE_BOUNDS, SPEED_LAUNCHER_RATE_BOUNDS,
                          FLAMETHROWER_RATE_BOUNDS, POWER_FLAMETHROWER_RATE_BOUNDS),
                         (), ())
};

struct TableDropWeapon final : OrvaneBase::TableRow<TableDropWeaponJson>
{
};

/// The five things a box may hold: the name of a FieldItemType, an amount and a relative weight. An amount of health
/// is a fraction of one soldier's, and that of a weapon its key.
struct TableDropBoxJson
{
    // One range for all five amounts, whatever the item type: it has to admit a fraction such as
    // 0.5 as well as a weapon's key. A float holds every whole number up to 1e6 exactly, so a key
    // survives being stored as one. It belongs to no single column and is therefore not described.
    static constexpr ColumnBounds Amount = Between(0, 1e6);

    int INDEX = 0;
    // Text has no range, so the bounds say nothing about whether this names a FieldItemType.
    std::string GROUP1_ITEM_TYPE;
    float GROUP1_REWARD_VALUE = 0;
    static constexpr ColumnBounds GROUP1_REWARD_VALUE_BOUNDS = Amount;
    float GROUP1_RATE = 0;
    // The weight is compared with those of the other groups in the same row, and is not a chance
    // from 0 to 1.
    static constexpr ColumnBounds GROUP1_RATE_BOUNDS = Weight;
    std::string GROUP2_ITEM_TYPE;
    float GROUP2_REWARD_VALUE = 0;
    static constexpr ColumnBounds GROUP2_REWARD_VALUE_BOUNDS = Amount;
    float GROUP2_RATE = 0;
    static constexpr ColumnBounds GROUP2_RATE_BOUNDS = Weight;
    std::string GROUP3_ITEM_TYPE;
    float GROUP3_REWARD_VALUE = 0;
    static constexpr ColumnBounds GROUP3_REWARD_VALUE_BOUNDS = Amount;
    float GROUP3_RATE = 0;
    static constexpr ColumnBounds GROUP3_RATE_BOUNDS = Weight;
    std::string GROUP4_ITEM_TYPE;
    float GROUP4_REWARD_VALUE = 0;
    static constexpr ColumnBounds GROUP4_REWARD_VALUE_BOUNDS = Amount;
    float GROUP4_RATE = 0;
    static constexpr ColumnBounds GROUP4_RATE_BOUNDS = Weight;
    std::string GROUP5_ITEM_TYPE;
    float GROUP5_REWARD_VALUE = 0;
    static constexpr ColumnBounds GROUP5_REWARD_VALUE_BOUNDS = Amount;
    float GROUP5_RATE = 0;
    static constexpr ColumnBounds GROUP5_RATE_BOUNDS = Weight;

    // The list holds the columns of all five groups first, then their ranges; a sixth group would
    // need three columns and two ranges added.
    BOOST_DESCRIBE_CLASS(TableDropBoxJson, (),
                         (INDEX, GROUP1_ITEM_TYPE, GROUP1_REWARD_VALUE, GROUP1_RATE, GROUP2_ITEM_TYPE,
                          GROUP2_REWARD_VALUE, GROUP2_RATE, GROUP3_ITEM_TYPE, GROUP3_REWARD_VALUE, GROUP3_RATE,
                          GROUP4_ITEM_TYPE, GROUP4_REWARD_VALUE, GROUP4_RATE, GROUP5_ITEM_TYPE, GROUP5_REWARD_VALUE,
                          GROUP5_RATE, GROUP1_REWARD_VALUE_BOUNDS, GROUP1_RATE_BOUNDS, GROUP2_REWARD_VALUE_BOUNDS,
                          GROUP2_RATE_BOUNDS, GROUP3_REWARD_VALUE_BOUNDS, GROUP3_RATE_BOUNDS,
                          GROUP4_REWARD_VALUE_BOUNDS, GROUP4_RATE_BOUNDS, GROUP5_REWARD_VALUE_BOUNDS,
                          GROUP5_RATE_BOUNDS),
                         (), ())
};

struct TableDropBox final : OrvaneBase::TableRow<TableDropBoxJson>
{
};

} // namespace OrvaneGame
