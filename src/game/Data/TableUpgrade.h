#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"

namespace OrvaneGame
{

// The squad's upgrade tracks, keyed by level from 1. PRICE is the gold that buys the row's level.

/// In units a second.
struct TableUpgrade_SpeedJson
{
    int INDEX = 0;
    float SPEED_POINT = 0;
    int PRICE = 0;

    BOOST_DESCRIBE_CLASS(TableUpgrade_SpeedJson, (), (INDEX, SPEED_POINT, PRICE), (), ())
};

struct TableUpgrade_Speed final : OrvaneBase::TableRow<TableUpgrade_SpeedJson>
{
};

/// A factor of every soldier's attack.
struct TableUpgrade_AttackJson
{
    int INDEX = 0;
    float ATTACK = 0;
    int PRICE = 0;

    BOOST_DESCRIBE_CLASS(TableUpgrade_AttackJson, (), (INDEX, ATTACK, PRICE), (), ())
};

struct TableUpgrade_Attack final : OrvaneBase::TableRow<TableUpgrade_AttackJson>
{
};

/// The health of one soldier.
struct TableUpgrade_HealthJson
{
    int INDEX = 0;
    float HEALTH_POINT = 0;
    int PRICE = 0;

    BOOST_DESCRIBE_CLASS(TableUpgrade_HealthJson, (), (INDEX, HEALTH_POINT, PRICE), (), ())
};

struct TableUpgrade_Health final : OrvaneBase::TableRow<TableUpgrade_HealthJson>
{
};

} // namespace OrvaneGame
