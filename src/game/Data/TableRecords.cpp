/*
 * Copies the columns of table rows into the game's typed records, one to one. The kinds of a
 * weapon or zombie come in as arguments, already parsed, so the constructors neither parse nor
 * reject anything.
 */
#include "game/Data/TableRecords.h"

TableWeaponData::TableWeaponData(const OrvaneGame::TableWeapon& row, WeaponType type, WeaponDetailType detailType)
    : INDEX(row.INDEX), NAME(row.NAME), CONTENTS(row.CONTENTS), WEAPON_TYPE(type), WEAPON_DETAIL_TYPE(detailType),
      GRADE(row.GRADE), FIRE_RATE(row.FIRE_RATE), FIRE_COUNT(row.FIRE_COUNT), BURST_FIRE_COUNT(row.BURST_FIRE_COUNT),
      BURST_FIRE_RATE(row.BURST_FIRE_RATE), FIRE_DISTANCE(row.FIRE_DISTANCE), SINGLE_FIRE_POINT(row.SINGLE_FIRE_POINT),
      MULTI_FIRE_ANGLE(row.MULTI_FIRE_ANGLE), BULLET_COUNT(row.BULLET_COUNT), EXPLOSION_RANGE(row.EXPLOSION_RANGE),
      ANIMATION_KEY(row.ANIMATION_KEY)
{
}

// The row's key is the level itself: the row with INDEX 3 becomes Level 3.
DataWeaponUpgradeStat::DataWeaponUpgradeStat(const OrvaneGame::WeaponStoreColumns& row)
    : Level(row.INDEX), ATK(row.ATK), FireRate(row.FIRE_RATE), PlusBullet(row.PLUS_BULLET_COUNT), Price(row.PRICE)
{
}

ZombieData::ZombieData(const OrvaneGame::TableFinalZombie& row, ZombieType statType)
    : Index(row.INDEX), StatType(statType), Hp(row.HP), Atk(row.ATK), Speed(row.SPEED)
{
}
