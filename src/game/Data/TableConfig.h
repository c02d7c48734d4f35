#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"

namespace OrvaneGame
{

/// The one row of values that hold for the whole game. Times are in seconds, chances from 0 to 1.
struct TableConfigJson
{
    int INDEX = 0;
    int UNIT_MAX_COUNT = 0;
    /// Gold for the first extra starting soldier, and the factor for each further one.
    int START_UNIT_PRICE = 0;
    float START_UNIT_PRICE_INCREASE_RATE = 0;
    int DEFAULT_UNIT_COUNT = 0;
    int DEFAULT_WEAPON_INDEX = 0;
    /// Factors of every shot interval and every attack.
    float FIRE_RATE_REVISION = 0;
    float ATK_REVISION = 0;
    float PLAYER_TAKE_DAMAGE_COOL_TIEM = 0;
    /// How long any dropped item lies.
    float WEAPON_DISAPEAR_TIME = 0;
    float REWARD_AD_MULTIPLE = 0;
    /// A gold offer pays this many sector rewards.
    float GOLD_OFFER_REWARD_MULTI_VALUE = 0;
    float GOLD_OFFER_APEAR_RATE = 0;
    /// The chance of an offer on a weapon that was dropped for kills, and on one dropped for time.
    float WEAPON_OFFER_RATE_COUNT = 0;
    float WEAPON_OFFER_RATE_TIME = 0;

    BOOST_DESCRIBE_CLASS(TableConfigJson, (),
                         (INDEX, UNIT_MAX_COUNT, START_UNIT_PRICE, START_UNIT_PRICE_INCREASE_RATE, DEFAULT_UNIT_COUNT,
                          DEFAULT_WEAPON_INDEX, FIRE_RATE_REVISION, ATK_REVISION, PLAYER_TAKE_DAMAGE_COOL_TIEM,
                          WEAPON_DISAPEAR_TIME, REWARD_AD_MULTIPLE, GOLD_OFFER_REWARD_MULTI_VALUE,
                          GOLD_OFFER_APEAR_RATE, WEAPON_OFFER_RATE_COUNT, WEAPON_OFFER_RATE_TIME),
                         (), ())
};

struct TableConfig final : OrvaneBase::TableRow<TableConfigJson>
{
};

} // namespace OrvaneGame
