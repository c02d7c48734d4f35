#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"
#include "game/Data/ColumnBounds.h"
#include "game/Data/GameEnums.h"

#include <string>

namespace OrvaneGame
{

/// One weapon. Times are in seconds.
struct TableWeaponJson
{
    int INDEX = 0;
    std::string NAME;
    /// What an offer calls it.
    std::string CONTENTS;
    /// Names of a WeaponType and a WeaponDetailType.
    std::string WEAPON_TYPE;
    std::string WEAPON_DETAIL_TYPE;
    /// Picking up the highest never opens an offer.
    int GRADE = 0;
    static constexpr ColumnBounds GRADE_BOUNDS = Between(1, WeaponGradeCount);
    /// The time between shots, before the class's level shortens it.
    float FIRE_RATE = 0;
    static constexpr ColumnBounds FIRE_RATE_BOUNDS = Above(0).AtMost(LongestShotInterval);
    /// Bullets in one shot, fanned out by MULTI_FIRE_ANGLE degrees. Each bullet is an effect of its own.
    int FIRE_COUNT = 0;
    static constexpr ColumnBounds FIRE_COUNT_BOUNDS = Between(1, 12);
    /// Shots in a burst, and the pause after it; 1 and 0 for a weapon without bursts.
    int BURST_FIRE_COUNT = 0;
    static constexpr ColumnBounds BURST_FIRE_COUNT_BOUNDS = AtLeast(1);
    float BURST_FIRE_RATE = 0;
    static constexpr ColumnBounds BURST_FIRE_RATE_BOUNDS = Between(0, LongestShotInterval);
    /// The squad aims and fires within it. Farther than this, it would fire at zombies beyond the screen.
    float FIRE_DISTANCE = 0;
    static constexpr ColumnBounds FIRE_DISTANCE_BOUNDS = Above(0).AtMost(30);
    bool SINGLE_FIRE_POINT = false;
    /// Degrees between neighbouring bullets. The table manager keeps the fan within the half circle in front of the
    /// shooter, whatever FIRE_COUNT; past a half turn, two neighbours would only come nearer from the other side.
    float MULTI_FIRE_ANGLE = 0;
    static constexpr ColumnBounds MULTI_FIRE_ANGLE_BOUNDS = Between(0, 180);
    /// Shots for each soldier; for a flame, milliseconds.
    int BULLET_COUNT = 0;
    static constexpr ColumnBounds BULLET_COUNT_BOUNDS = Ammunition;
    /// 0 for none, and at most about the width of a street.
    float EXPLOSION_RANGE = 0;
    static constexpr ColumnBounds EXPLOSION_RANGE_BOUNDS = Between(0, 10);
    /// Opens the names of the soldier's animation states.
    std::string ANIMATION_KEY;

    BOOST_DESCRIBE_CLASS(TableWeaponJson, (),
                         (INDEX, NAME, CONTENTS, WEAPON_TYPE, WEAPON_DETAIL_TYPE, GRADE, FIRE_RATE, FIRE_COUNT,
                          BURST_FIRE_COUNT, BURST_FIRE_RATE, FIRE_DISTANCE, SINGLE_FIRE_POINT, MULTI_FIRE_ANGLE,
                          BULLET_COUNT, EXPLOSION_RANGE, ANIMATION_KEY, GRADE_BOUNDS, FIRE_RATE_BOUNDS,
                          FIRE_COUNT_BOUNDS, BURST_FIRE_COUNT_BOUNDS, BURST_FIRE_RATE_BOUNDS, FIRE_DISTANCE_BOUNDS,
                          MULTI_FIRE_ANGLE_BOUNDS, BULLET_COUNT_BOUNDS, EXPLOSION_RANGE_BOUNDS),
                         (), ())
};

struct TableWeapon final : OrvaneBase::TableRow<TableWeaponJson>
{
};

} // namespace OrvaneGame
