#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/IAbstractData.h"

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
    /// 1 to 3. Picking up the highest never opens an offer.
    int GRADE = 0;
    /// The time between shots, before the class's level shortens it.
    float FIRE_RATE = 0;
    /// Bullets in one shot, fanned out by MULTI_FIRE_ANGLE degrees.
    int FIRE_COUNT = 0;
    /// Shots in a burst, and the pause after it.
    int BURST_FIRE_COUNT = 0;
    float BURST_FIRE_RATE = 0;
    float FIRE_DISTANCE = 0;
    bool SINGLE_FIRE_POINT = false;
    float MULTI_FIRE_ANGLE = 0;
    /// Shots for each soldier; for a flame, milliseconds.
    int BULLET_COUNT = 0;
    float EXPLOSION_RANGE = 0;
    /// Opens the names of the soldier's animation states.
    std::string ANIMATION_KEY;

    BOOST_DESCRIBE_CLASS(TableWeaponJson, (),
                         (INDEX, NAME, CONTENTS, WEAPON_TYPE, WEAPON_DETAIL_TYPE, GRADE, FIRE_RATE, FIRE_COUNT,
                          BURST_FIRE_COUNT, BURST_FIRE_RATE, FIRE_DISTANCE, SINGLE_FIRE_POINT, MULTI_FIRE_ANGLE,
                          BULLET_COUNT, EXPLOSION_RANGE, ANIMATION_KEY),
                         (), ())
};

struct TableWeapon final : OrvaneBase::TableRow<TableWeaponJson>
{
};

} // namespace OrvaneGame
