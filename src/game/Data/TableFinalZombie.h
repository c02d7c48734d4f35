#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"

#include <string>

namespace OrvaneGame
{

/// The stats of one zombie kind in the last sector.
struct TableFinalZombieJson
{
    int INDEX = 0;
    /// The name of a ZombieType.
    std::string STAT_TYPE;
    float HP = 0;
    float ATK = 0;
    float SPEED = 0;

    BOOST_DESCRIBE_CLASS(TableFinalZombieJson, (), (INDEX, STAT_TYPE, HP, ATK, SPEED), (), ())
};

struct TableFinalZombie final : OrvaneBase::TableRow<TableFinalZombieJson>
{
};

} // namespace OrvaneGame
