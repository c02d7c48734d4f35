#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"

#include <string>

namespace OrvaneGame
{

/// The relative weights of the ten weapons in a drop.
struct TableDropWeaponJson
{
    int INDEX = 0;
    float ONE_HAND_GUN_RATE = 0;
    float TWO_HAND_GUN_RATE = 0;
    float RIFLE_RATE = 0;
    float BURST_RIFLE_RATE = 0;
    float THREE_SHOT_GUN_RATE = 0;
    float SIX_SHOT_GUN_RATE = 0;
    float LAUNCHER_RATE = 0;
    float SPEED_LAUNCHER_RATE = 0;
    float FLAMETHROWER_RATE = 0;
    float POWER_FLAMETHROWER_RATE = 0;

    BOOST_DESCRIBE_CLASS(TableDropWeaponJson, (),
                         (INDEX, ONE_HAND_GUN_RATE, TWO_HAND_GUN_RATE, RIFLE_RATE, BURST_RIFLE_RATE,
                          THREE_SHOT_GUN_RATE, SIX_SHOT_GUN_RATE, LAUNCHER_RATE, SPEED_LAUNCHER_RATE, FLAMETHROWER_RATE,
                          POWER_FLAMETHROWER_RATE),
                         (), ())
};

struct TableDropWeapon final : OrvaneBase::TableRow<TableDropWeaponJson>
{
};

/// The five things a box may hold: the name of a FieldItemType, an amount and a relative weight. An amount of health
/// is a fraction of one soldier's.
struct TableDropBoxJson
{
    int INDEX = 0;
    std::string GROUP1_ITEM_TYPE;
    float GROUP1_REWARD_VALUE = 0;
    float GROUP1_RATE = 0;
    std::string GROUP2_ITEM_TYPE;
    float GROUP2_REWARD_VALUE = 0;
    float GROUP2_RATE = 0;
    std::string GROUP3_ITEM_TYPE;
    float GROUP3_REWARD_VALUE = 0;
    float GROUP3_RATE = 0;
    std::string GROUP4_ITEM_TYPE;
    float GROUP4_REWARD_VALUE = 0;
    float GROUP4_RATE = 0;
    std::string GROUP5_ITEM_TYPE;
    float GROUP5_REWARD_VALUE = 0;
    float GROUP5_RATE = 0;

    BOOST_DESCRIBE_CLASS(TableDropBoxJson, (),
                         (INDEX, GROUP1_ITEM_TYPE, GROUP1_REWARD_VALUE, GROUP1_RATE, GROUP2_ITEM_TYPE,
                          GROUP2_REWARD_VALUE, GROUP2_RATE, GROUP3_ITEM_TYPE, GROUP3_REWARD_VALUE, GROUP3_RATE,
                          GROUP4_ITEM_TYPE, GROUP4_REWARD_VALUE, GROUP4_RATE, GROUP5_ITEM_TYPE, GROUP5_REWARD_VALUE,
                          GROUP5_RATE),
                         (), ())
};

struct TableDropBox final : OrvaneBase::TableRow<TableDropBoxJson>
{
};

} // namespace OrvaneGame
