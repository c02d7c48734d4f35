#pragma once

#include "game/Data/GameEnums.h"
#include "game/Data/TableFinalZombie.h"
#include "game/Data/TableStore.h"
#include "game/Data/TableWeapon.h"

#include <stdexcept>
#include <string>

// The typed records that the table manager derives from rows.

/// The member that a name column spells, exactly. Throws when there is none.
template <class Enum>
Enum ParseKind(std::string_view name)
{
    if (const std::optional<Enum> kind = engine::EnumFromName<Enum>(name))
        return *kind;
    throw std::invalid_argument(std::string(name) + " is no " + std::string(engine::TypeName<Enum>()));
}

/// A TableWeapon row with its two kinds parsed.
struct TableWeaponData
{
    int INDEX = 0;
    std::string NAME;
    std::string CONTENTS;
    WeaponType WEAPON_TYPE = WeaponType::NONE;
    WeaponDetailType WEAPON_DETAIL_TYPE = WeaponDetailType::None;
    int GRADE = 0;
    float FIRE_RATE = 0;
    int FIRE_COUNT = 0;
    int BURST_FIRE_COUNT = 0;
    float BURST_FIRE_RATE = 0;
    float FIRE_DISTANCE = 0;
    bool SINGLE_FIRE_POINT = false;
    float MULTI_FIRE_ANGLE = 0;
    int BULLET_COUNT = 0;
    float EXPLOSION_RANGE = 0;
    std::string ANIMATION_KEY;

    TableWeaponData() = default;
    explicit TableWeaponData(const OrvaneGame::TableWeapon& row);
};

/// One level of a weapon class.
struct DataWeaponUpgradeStat
{
    int Level;
    float ATK;
    float FireRate;
    int PlusBullet;
    int Price;

    /// From a row of any of the five classes' tables.
    explicit DataWeaponUpgradeStat(const OrvaneGame::WeaponStoreColumns& row);
};

/// What a weapon has become at the level that the player has bought.
struct PlayerWeaponLevel
{
    int Level = 0;
    WeaponDetailType LevelWeaponType = WeaponDetailType::None;
};

/// How strong a kind of zombie is in the final fight.
struct ZombieData
{
    int Index;
    ZombieType StatType;
    float Hp;
    float Atk;
    float Speed;

    explicit ZombieData(const OrvaneGame::TableFinalZombie& row);
};

/// What an item box holds.
struct FieldItem
{
    FieldItemType ItemType = FieldItemType::NONE;
    float Value = 0;
    float ApearRate = 0;
};
