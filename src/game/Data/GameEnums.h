#pragma once

#include <boost/describe/enum.hpp>

// The members' names are data: tables, scenes and save keys spell them out, so renaming one changes those formats.

/// The weapon classes, each with its own upgrade track.
enum class WeaponType
{
    NONE,
    PISTOL,
    RIFLE,
    SHOT_GUN,
    LAUNCHER,
    FLAME_THROWER,
};
BOOST_DESCRIBE_ENUM(WeaponType, NONE, PISTOL, RIFLE, SHOT_GUN, LAUNCHER, FLAME_THROWER)

/// The ten weapons: each class's plain one, then its upgraded one.
enum class WeaponDetailType
{
    None,
    OneHandGun,
    TwoHandGun,
    Rifle,
    BurstRifle,
    ThreeShotGun,
    SixShotGun,
    Launcher,
    SpeedLauncher,
    FlameThrower,
    PowerFlameThrower,
};
BOOST_DESCRIBE_ENUM(WeaponDetailType, None, OneHandGun, TwoHandGun, Rifle, BurstRifle, ThreeShotGun, SixShotGun,
                    Launcher, SpeedLauncher, FlameThrower, PowerFlameThrower)

/// The squad's upgrade tracks.
enum class PlayerStatType
{
    NONE,
    SPEED,
    ATTACK,
    HEALTH,
};
BOOST_DESCRIBE_ENUM(PlayerStatType, NONE, SPEED, ATTACK, HEALTH)

/// What the squad gets by walking into an item.
enum class FieldItemType
{
    NONE,
    UNIT,
    WEAPON,
    GOLD,
    HEALTH,
    WEAPON_AD,
};
BOOST_DESCRIBE_ENUM(FieldItemType, NONE, UNIT, WEAPON, GOLD, HEALTH, WEAPON_AD)

/// What a drop point is for.
enum class DropItemType
{
    WEAPON,
    BOX,
    WEAPON_AD,
};
BOOST_DESCRIBE_ENUM(DropItemType, WEAPON, BOX, WEAPON_AD)

/// The kinds of zombie.
enum class ZombieType
{
    DEFAULT,
    SPEED,
    ATTACK,
    TANKER,
    SURPRISE,
    HULK,
    ARMED,
    SUB_BOSS,
    BOSS,
};
BOOST_DESCRIBE_ENUM(ZombieType, DEFAULT, SPEED, ATTACK, TANKER, SURPRISE, HULK, ARMED, SUB_BOSS, BOSS)

/// The battle's effects, by the pool that they come from.
enum class EffectType
{
    MuzzleGun,
    MuzzleLauncher,
    BulletGun,
    BulletLauncher,
    ExplosionGun_Shape,
    ExplosionLauncher_Shape,
    ExplosionGun_Effect,
    ExplosionLauncher_Effect,
};
BOOST_DESCRIBE_ENUM(EffectType, MuzzleGun, MuzzleLauncher, BulletGun, BulletLauncher, ExplosionGun_Shape,
                    ExplosionLauncher_Shape, ExplosionGun_Effect, ExplosionLauncher_Effect)

/// What a rewarded advertisement is watched for.
enum class eTrackAdsType
{
    None,
    UpgradeSpeed,
    UpgradeAttack,
    UpgradeHp,
    UpgradePistol,
    UpgradeRifle,
    UpgradeShotGun,
    UpgradeLauncher,
    UpgradeFlameThrower,
    SpecialOfferWeapon,
    SpecialOfferGold,
    SpecialOfferHp,
    AdsWeapon,
    ResBonus,
    AdsBonusUnit,
};
BOOST_DESCRIBE_ENUM(eTrackAdsType, None, UpgradeSpeed, UpgradeAttack, UpgradeHp, UpgradePistol, UpgradeRifle,
                    UpgradeShotGun, UpgradeLauncher, UpgradeFlameThrower, SpecialOfferWeapon, SpecialOfferGold,
                    SpecialOfferHp, AdsWeapon, ResBonus, AdsBonusUnit)

/// Indexes the sound manager's effect clips.
enum class SfxType
{
    Pistol,
    Rifle,
    ShotGun,
    Launcher,
    FireThrower,
    PlayerTakeHit,
    ZombieSpawn,
    CoinPick,
    ResultFail,
    ResultSuccess,
    SectorClear,
    GainArmy,
    GainWeapon,
    HP_Posion,
    UI_Button,
    UI_Play,
    UI_Reward,
    UI_Upgrade,
    SectorAlarm,
    Explosion,
};
BOOST_DESCRIBE_ENUM(SfxType, Pistol, Rifle, ShotGun, Launcher, FireThrower, PlayerTakeHit, ZombieSpawn, CoinPick,
                    ResultFail, ResultSuccess, SectorClear, GainArmy, GainWeapon, HP_Posion, UI_Button, UI_Play,
                    UI_Reward, UI_Upgrade, SectorAlarm, Explosion)

/// Indexes the sound manager's music clips.
enum class BgmType
{
    BGM_Lobby,
    BGM_InGame,
};
BOOST_DESCRIBE_ENUM(BgmType, BGM_Lobby, BGM_InGame)

constexpr bool IsFlameWeapon(WeaponDetailType weapon)
{
    return weapon == WeaponDetailType::FlameThrower || weapon == WeaponDetailType::PowerFlameThrower;
}

/// The endless sector, where bosses keep coming and the clock no longer runs.
inline constexpr int LastSectorLevel = 10;
/// The scene has this many soldiers.
inline constexpr int SquadSoldierCount = 4;
/// Each has its own artwork, from 1 up.
inline constexpr int WeaponGradeCount = 3;
