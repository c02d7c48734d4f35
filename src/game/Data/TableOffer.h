#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"
#include "game/Data/ColumnBounds.h"

namespace OrvaneGame
{

/// The chance of a health offer while the front soldier has at most this fraction of full health.
struct TableHealthOfferRateJson
{
    int INDEX = 0;
    float REMAIN_HP_CONDITION = 0;
    static constexpr ColumnBounds REMAIN_HP_CONDITION_BOUNDS = Between(0, 1);
    float RATE = 0;
    static constexpr ColumnBounds RATE_BOUNDS = Chance;

    BOOST_DESCRIBE_CLASS(TableHealthOfferRateJson, (),
                         (INDEX, REMAIN_HP_CONDITION, RATE, REMAIN_HP_CONDITION_BOUNDS, RATE_BOUNDS), (), ())
};

struct TableHealthOfferRate final : OrvaneBase::TableRow<TableHealthOfferRateJson>
{
};

/// The weights of one slot in a weapon offer and among the advertised weapons. In file order, the first four rows are
/// the upgraded weapons, the best-levelled class first, and the next four their plain counterparts.
struct TableWeaponOfferUpgradeJson
{
    int INDEX = 0;
    float OFFER_RATE = 0;
    static constexpr ColumnBounds OFFER_RATE_BOUNDS = Weight;
    float AD_RATE = 0;
    static constexpr ColumnBounds AD_RATE_BOUNDS = Weight;

    BOOST_DESCRIBE_CLASS(TableWeaponOfferUpgradeJson, (),
                         (INDEX, OFFER_RATE, AD_RATE, OFFER_RATE_BOUNDS, AD_RATE_BOUNDS), (), ())
};

struct TableWeaponOfferUpgrade final : OrvaneBase::TableRow<TableWeaponOfferUpgradeJson>
{
};

} // namespace OrvaneGame
