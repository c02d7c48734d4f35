#pragma once

#include "game/Data/GameEnums.h"
#include "game/Data/TableFinalZombie.h"
#include "game/Data/TableStore.h"
#include "game/Data/TableWeapon.h"

#include <array>
#include <string>

// The typed records that the table manager derives from rows.

inline constexpr int BoxGroupCount = 5;

/// Each class has two weapons: the plain one, then the upgraded one.
constexpr WeaponType ClassOf(WeaponDetailType weapon)
{
    return static_cast<WeaponType>((static_cast<int>(weapon) + 1) / 2);
}

constexpr WeaponDetailType PlainCounterpart(WeaponDetailType upgradedWeapon)
{
    return static_cast<WeaponDetailType>(static_cast<int>(upgradedWeapon) - 1);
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

    TableWeaponData(const OrvaneGame::TableWeapon& row, WeaponType type, WeaponDetailType detailType);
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

    ZombieData(const OrvaneGame::TableFinalZombie& row, ZombieType statType);
};

/// What an item box holds.
struct FieldItem
{
    FieldItemType ItemType = FieldItemType::NONE;
    float Value = 0;
    float ApearRate = 0;
};

/// What an item box may hold, each with its weight.
using ItemBox = std::array<FieldItem, BoxGroupCount>;
