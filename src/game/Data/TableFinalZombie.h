#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"
#include "game/Data/ColumnBounds.h"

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
    static constexpr ColumnBounds HP_BOUNDS = Above(0).AtMost(1e9);
    float ATK = 0;
    static constexpr ColumnBounds ATK_BOUNDS = Between(0, 1e6);
    /// In units a second, as the squad's: 0 would leave them standing.
    float SPEED = 0;
    static constexpr ColumnBounds SPEED_BOUNDS = Above(0).AtMost(15);

    BOOST_DESCRIBE_CLASS(TableFinalZombieJson, (),
                         (INDEX, STAT_TYPE, HP, ATK, SPEED, HP_BOUNDS, ATK_BOUNDS, SPEED_BOUNDS), (), ())
};

struct TableFinalZombie final : OrvaneBase::TableRow<TableFinalZombieJson>
{
};

} // namespace OrvaneGame
