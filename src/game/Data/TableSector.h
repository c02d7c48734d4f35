#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"
#include "game/Data/ColumnBounds.h"

namespace OrvaneGame
{

/// One sector, keyed by its number from 1. Times are in seconds.
struct TableSectorJson
{
    int INDEX = 0;
    /// Nothing reads it.
    int MAP_GROUP = 0;
    static constexpr ColumnBounds MAP_GROUP_BOUNDS = AtLeast(0);
    /// The game takes it for the sector's number, in the gates, the timer and the best sector, so the two agree: with
    /// the ten rows, the levels are 1 to 10, each once.
    int SECTOR_LEVEL = 0;
    static constexpr ColumnBounds SECTOR_LEVEL_BOUNDS = SameAs("INDEX");
    /// The first sector sets the run timer to this; each later one adds it.
    float LIMIT_TIME = 0;
    static constexpr ColumnBounds LIMIT_TIME_BOUNDS = Above(0).AtMost(LongestSectorTime);
    /// The battle frame is measured with a thousand agents.
    int MAX_ZOMBIE_COUNT = 0;
    static constexpr ColumnBounds MAX_ZOMBIE_COUNT_BOUNDS = Between(1, 1000);
    /// The least time between two spawn passes while the street is still crowded.
    float SPAWN_CHECK_TIME = 0;
    static constexpr ColumnBounds SPAWN_CHECK_TIME_BOUNDS = Above(0).AtMost(LongestSectorTime);
    /// The free places under the limit that a pass needs. With more than the limit, no pass would ever come.
    int ZOMBIE_SPAWN_INTERVAL = 0;
    static constexpr ColumnBounds ZOMBIE_SPAWN_INTERVAL_BOUNDS = AtLeast(1).AtMostColumn("MAX_ZOMBIE_COUNT");
    /// A drop is due after this many kills, or else after this much time. A box comes with the kill after its count.
    int WEAPON_DROP_CYCLE_COUNT = 0;
    static constexpr ColumnBounds WEAPON_DROP_CYCLE_COUNT_BOUNDS = AtLeast(1);
    int BOX_DROP_CYCLE_COUNT = 0;
    static constexpr ColumnBounds BOX_DROP_CYCLE_COUNT_BOUNDS = AtLeast(0);
    float WEAPON_DROP_CYCLE_TIME = 0;
    static constexpr ColumnBounds WEAPON_DROP_CYCLE_TIME_BOUNDS = Above(0).AtMost(LongestSectorTime);
    float BOX_DROP_CYCLE_TIME = 0;
    static constexpr ColumnBounds BOX_DROP_CYCLE_TIME_BOUNDS = Above(0).AtMost(LongestSectorTime);
    /// Gold on the result screen of a run that ends here.
    int SECTOR_REWARD_VALUE = 0;
    static constexpr ColumnBounds SECTOR_REWARD_VALUE_BOUNDS = Gold;
    int KILL_REWARD = 0;
    static constexpr ColumnBounds KILL_REWARD_BOUNDS = Gold;
    /// These compound with every spawn pass of the sector, of which there are tens: at 1.2, a zombie of the
    /// twenty-fifth pass is a hundred times as strong as the first.
    float ZOMBIE_HP_INCREASE_RATE = 0;
    static constexpr ColumnBounds ZOMBIE_HP_INCREASE_RATE_BOUNDS = Above(0).AtMost(1.2);
    float ZOMBIE_ATK_INCREASE_RATE = 0;
    static constexpr ColumnBounds ZOMBIE_ATK_INCREASE_RATE_BOUNDS = Above(0).AtMost(1.2);
    /// The price at the sector's purchase point.
    int UNIT_UNLOCK_GOLD = 0;
    static constexpr ColumnBounds UNIT_UNLOCK_GOLD_BOUNDS = Gold;
    /// Keys of TableDropWeapon and TableDropBox.
    int WEAPON_DROP_INDEX = 0;
    static constexpr ColumnBounds WEAPON_DROP_INDEX_BOUNDS = AtLeast(0);
    int BOX_DROP_INDEX = 0;
    static constexpr ColumnBounds BOX_DROP_INDEX_BOUNDS = AtLeast(0);

    BOOST_DESCRIBE_CLASS(TableSectorJson, (),
                         (INDEX, MAP_GROUP, SECTOR_LEVEL, LIMIT_TIME, MAX_ZOMBIE_COUNT, SPAWN_CHECK_TIME,
                          ZOMBIE_SPAWN_INTERVAL, WEAPON_DROP_CYCLE_COUNT, BOX_DROP_CYCLE_COUNT, WEAPON_DROP_CYCLE_TIME,
                          BOX_DROP_CYCLE_TIME, SECTOR_REWARD_VALUE, KILL_REWARD, ZOMBIE_HP_INCREASE_RATE,
                          ZOMBIE_ATK_INCREASE_RATE, UNIT_UNLOCK_GOLD, WEAPON_DROP_INDEX, BOX_DROP_INDEX,
                          MAP_GROUP_BOUNDS, SECTOR_LEVEL_BOUNDS, LIMIT_TIME_BOUNDS, MAX_ZOMBIE_COUNT_BOUNDS,
                          SPAWN_CHECK_TIME_BOUNDS, ZOMBIE_SPAWN_INTERVAL_BOUNDS, WEAPON_DROP_CYCLE_COUNT_BOUNDS,
                          BOX_DROP_CYCLE_COUNT_BOUNDS, WEAPON_DROP_CYCLE_TIME_BOUNDS, BOX_DROP_CYCLE_TIME_BOUNDS,
                          SECTOR_REWARD_VALUE_BOUNDS, KILL_REWARD_BOUNDS, ZOMBIE_HP_INCREASE_RATE_BOUNDS,
                          ZOMBIE_ATK_INCREASE_RATE_BOUNDS, UNIT_UNLOCK_GOLD_BOUNDS, WEAPON_DROP_INDEX_BOUNDS,
                          BOX_DROP_INDEX_BOUNDS),
                         (), ())
};

struct TableSector final : OrvaneBase::TableRow<TableSectorJson>
{
};

} // namespace OrvaneGame
