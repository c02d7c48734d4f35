#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"

namespace OrvaneGame
{

/// The chance of a health offer while the front soldier has at most this fraction of full health.
struct TableHealthOfferRateJson
{
    int INDEX = 0;
    float REMAIN_HP_CONDITION = 0;
    float RATE = 0;

    BOOST_DESCRIBE_CLASS(TableHealthOfferRateJson, (), (INDEX, REMAIN_HP_CONDITION, RATE), (), ())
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
    float AD_RATE = 0;

    BOOST_DESCRIBE_CLASS(TableWeaponOfferUpgradeJson, (), (INDEX, OFFER_RATE, AD_RATE), (), ())
};

struct TableWeaponOfferUpgrade final : OrvaneBase::TableRow<TableWeaponOfferUpgradeJson>
{
};

} // namespace OrvaneGame
