#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"
#include "game/Data/ColumnBounds.h"
#include "game/Data/GameEnums.h"

namespace OrvaneGame
{

/// The one row of values that hold for the whole game. Times are in seconds, chances from 0 to 1.
struct TableConfigJson
{
    int INDEX = 0;
    int UNIT_MAX_COUNT = 0;
    static constexpr ColumnBounds UNIT_MAX_COUNT_BOUNDS = Between(1, SquadSoldierCount);
    /// Gold for the first extra starting soldier, and the factor for each further one.
    int START_UNIT_PRICE = 0;
    static constexpr ColumnBounds START_UNIT_PRICE_BOUNDS = Gold;
    float START_UNIT_PRICE_INCREASE_RATE = 0;
    static constexpr ColumnBounds START_UNIT_PRICE_INCREASE_RATE_BOUNDS = Factor;
    int DEFAULT_UNIT_COUNT = 0;
    static constexpr ColumnBounds DEFAULT_UNIT_COUNT_BOUNDS = Between(1, SquadSoldierCount);
    /// A key of TableWeapon.
    int DEFAULT_WEAPON_INDEX = 0;
    static constexpr ColumnBounds DEFAULT_WEAPON_INDEX_BOUNDS = AtLeast(0);
    /// Factors of every shot interval and every attack.
    float FIRE_RATE_REVISION = 0;
    static constexpr ColumnBounds FIRE_RATE_REVISION_BOUNDS = Factor;
    float ATK_REVISION = 0;
    static constexpr ColumnBounds ATK_REVISION_BOUNDS = Factor;
    /// A longer wait between two bites would leave the squad unhurt in a horde.
    float PLAYER_TAKE_DAMAGE_COOL_TIEM = 0;
    static constexpr ColumnBounds PLAYER_TAKE_DAMAGE_COOL_TIEM_BOUNDS = Above(0).AtMost(10);
    /// How long any dropped item lies. At 0 it would shrink away as it lands.
    float WEAPON_DISAPEAR_TIME = 0;
    static constexpr ColumnBounds WEAPON_DISAPEAR_TIME_BOUNDS = Above(0).AtMost(LongestSectorTime);
    float REWARD_AD_MULTIPLE = 0;
    static constexpr ColumnBounds REWARD_AD_MULTIPLE_BOUNDS = Factor;
    /// A gold offer pays this many sector rewards.
    float GOLD_OFFER_REWARD_MULTI_VALUE = 0;
    static constexpr ColumnBounds GOLD_OFFER_REWARD_MULTI_VALUE_BOUNDS = Factor;
    float GOLD_OFFER_APEAR_RATE = 0;
    static constexpr ColumnBounds GOLD_OFFER_APEAR_RATE_BOUNDS = Chance;
    /// The chance of an offer on a weapon that was dropped for kills, and on one dropped for time.
    float WEAPON_OFFER_RATE_COUNT = 0;
    static constexpr ColumnBounds WEAPON_OFFER_RATE_COUNT_BOUNDS = Chance;
    float WEAPON_OFFER_RATE_TIME = 0;
    static constexpr ColumnBounds WEAPON_OFFER_RATE_TIME_BOUNDS = Chance;

    BOOST_DESCRIBE_CLASS(TableConfigJson, (),
                         (INDEX, UNIT_MAX_COUNT, START_UNIT_PRICE, START_UNIT_PRICE_INCREASE_RATE, DEFAULT_UNIT_COUNT,
                          DEFAULT_WEAPON_INDEX, FIRE_RATE_REVISION, ATK_REVISION, PLAYER_TAKE_DAMAGE_COOL_TIEM,
                          WEAPON_DISAPEAR_TIME, REWARD_AD_MULTIPLE, GOLD_OFFER_REWARD_MULTI_VALUE,
                          GOLD_OFFER_APEAR_RATE, WEAPON_OFFER_RATE_COUNT, WEAPON_OFFER_RATE_TIME, UNIT_MAX_COUNT_BOUNDS,
                          START_UNIT_PRICE_BOUNDS, START_UNIT_PRICE_INCREASE_RATE_BOUNDS, DEFAULT_UNIT_COUNT_BOUNDS,
                          DEFAULT_WEAPON_INDEX_BOUNDS, FIRE_RATE_REVISION_BOUNDS, ATK_REVISION_BOUNDS,
                          PLAYER_TAKE_DAMAGE_COOL_TIEM_BOUNDS, WEAPON_DISAPEAR_TIME_BOUNDS, REWARD_AD_MULTIPLE_BOUNDS,
                          GOLD_OFFER_REWARD_MULTI_VALUE_BOUNDS, GOLD_OFFER_APEAR_RATE_BOUNDS,
                          WEAPON_OFFER_RATE_COUNT_BOUNDS, WEAPON_OFFER_RATE_TIME_BOUNDS),
                         (), ())
};

struct TableConfig final : OrvaneBase::TableRow<TableConfigJson>
{
};

} // namespace OrvaneGame
