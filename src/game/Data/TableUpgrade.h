#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"
#include "game/Data/ColumnBounds.h"

namespace OrvaneGame
{

// The squad's upgrade tracks, keyed by level from 1. PRICE is the gold that buys the row's level.

/// In units a second. The top level is under 9; at much more, the squad would outrun every fight.
struct TableUpgrade_SpeedJson
{
    int INDEX = 0;
    float SPEED_POINT = 0;
    static constexpr ColumnBounds SPEED_POINT_BOUNDS = Above(0).AtMost(15);
    int PRICE = 0;
    static constexpr ColumnBounds PRICE_BOUNDS = Gold;

    BOOST_DESCRIBE_CLASS(TableUpgrade_SpeedJson, (), (INDEX, SPEED_POINT, PRICE, SPEED_POINT_BOUNDS, PRICE_BOUNDS), (),
                         ())
};

struct TableUpgrade_Speed final : OrvaneBase::TableRow<TableUpgrade_SpeedJson>
{
};

/// A factor of every soldier's attack.
struct TableUpgrade_AttackJson
{
    int INDEX = 0;
    float ATTACK = 0;
    static constexpr ColumnBounds ATTACK_BOUNDS = Factor;
    int PRICE = 0;
    static constexpr ColumnBounds PRICE_BOUNDS = Gold;

    BOOST_DESCRIBE_CLASS(TableUpgrade_AttackJson, (), (INDEX, ATTACK, PRICE, ATTACK_BOUNDS, PRICE_BOUNDS), (), ())
};

struct TableUpgrade_Attack final : OrvaneBase::TableRow<TableUpgrade_AttackJson>
{
};

/// The health of one soldier.
struct TableUpgrade_HealthJson
{
    int INDEX = 0;
    float HEALTH_POINT = 0;
    static constexpr ColumnBounds HEALTH_POINT_BOUNDS = Above(0).AtMost(1e6);
    int PRICE = 0;
    static constexpr ColumnBounds PRICE_BOUNDS = Gold;

    BOOST_DESCRIBE_CLASS(TableUpgrade_HealthJson, (), (INDEX, HEALTH_POINT, PRICE, HEALTH_POINT_BOUNDS, PRICE_BOUNDS),
                         (), ())
};

struct TableUpgrade_Health final : OrvaneBase::TableRow<TableUpgrade_HealthJson>
{
};

} // namespace OrvaneGame
