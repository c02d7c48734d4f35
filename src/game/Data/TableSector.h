#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"

namespace OrvaneGame
{

/// One sector, keyed by its number from 1. Times are in seconds.
struct TableSectorJson
{
    int INDEX = 0;
    int MAP_GROUP = 0;
    int SECTOR_LEVEL = 0;
    /// The first sector sets the run timer to this; each later one adds it.
    float LIMIT_TIME = 0;
    int MAX_ZOMBIE_COUNT = 0;
    /// The least time between two spawn passes while the street is still crowded.
    float SPAWN_CHECK_TIME = 0;
    /// The free places under the limit that a pass needs.
    int ZOMBIE_SPAWN_INTERVAL = 0;
    /// A drop is due after this many kills, or else after this much time.
    int WEAPON_DROP_CYCLE_COUNT = 0;
    int BOX_DROP_CYCLE_COUNT = 0;
    float WEAPON_DROP_CYCLE_TIME = 0;
    float BOX_DROP_CYCLE_TIME = 0;
    /// Gold on the result screen of a run that ends here.
    int SECTOR_REWARD_VALUE = 0;
    int KILL_REWARD = 0;
    /// These compound with every spawn pass of the sector.
    float ZOMBIE_HP_INCREASE_RATE = 0;
    float ZOMBIE_ATK_INCREASE_RATE = 0;
    /// The price at the sector's purchase point.
    int UNIT_UNLOCK_GOLD = 0;
    /// Keys of TableDropWeapon and TableDropBox.
    int WEAPON_DROP_INDEX = 0;
    int BOX_DROP_INDEX = 0;

    BOOST_DESCRIBE_CLASS(TableSectorJson, (),
                         (INDEX, MAP_GROUP, SECTOR_LEVEL, LIMIT_TIME, MAX_ZOMBIE_COUNT, SPAWN_CHECK_TIME,
                          ZOMBIE_SPAWN_INTERVAL, WEAPON_DROP_CYCLE_COUNT, BOX_DROP_CYCLE_COUNT, WEAPON_DROP_CYCLE_TIME,
                          BOX_DROP_CYCLE_TIME, SECTOR_REWARD_VALUE, KILL_REWARD, ZOMBIE_HP_INCREASE_RATE,
                          ZOMBIE_ATK_INCREASE_RATE, UNIT_UNLOCK_GOLD, WEAPON_DROP_INDEX, BOX_DROP_INDEX),
                         (), ())
};

struct TableSector final : OrvaneBase::TableRow<TableSectorJson>
{
};

} // namespace OrvaneGame
