#pragma once

#include "base/Singletons/MonoSingleton.h"
#include "engine/storage/KeyValueStore.h"
#include "game/Data/UpgradeTracks.h"

/// The player's progress. Reading comes from the cache; every setter also saves at once, or with the rest of its
/// SaveTogether scope.
class GameDataManager : public MonoSingleton<GameDataManager>
{
public:
    /// An advertisement has earned one more soldier for the next run. Not saved.
    bool IsWatchAD_StartUnit = false;

    // The cache, filled when the scene starts. Write through the setters.

    int CachedGold = 0;
    bool CachedSoundSwitch = true;
    bool CachedIsSkipAD = false;
    int CachedPlayerStartUnitCount = 1;
    bool CachedHasLeftStartUnit = false;
    bool CachedHasRightStartUnit = false;
    int CachedPlayerSpeedLv = 1;
    int CachedPlayerAttackLv = 1;
    int CachedPlayerHealthLv = 1;
    int CachedWeaponPistolLv = 1;
    int CachedWeaponRifleLv = 1;
    int CachedWeaponShotGunLv = 1;
    int CachedWeaponLauncherLv = 1;
    int CachedWeaponFlameThrowerLv = 1;
    int CachedHighScoreSector = 1;

    /// The changes made while it lasts are saved together when it ends: a purchase or a reward is kept whole or not
    /// at all, whenever the game is killed. Left by an exception, it undoes them, in the cache as in the store.
    [[nodiscard]] engine::KeyValueStore::ChangeScope SaveTogether();

    int Gold() const { return CachedGold; }
    void SetGold(int gold);
    /// Stops at the largest int.
    void AddGold(long long amount);

    bool SoundSwitch() const { return CachedSoundSwitch; }
    void SetSoundSwitch(bool isOn);
    /// Advertisements succeed without being shown, until the next launch.
    bool IsSkip_AD() const { return CachedIsSkipAD; }
    void SetIsSkip_AD(bool isSkipped);

    int PlayerStartUnitCount() const { return CachedPlayerStartUnitCount; }
    void SetPlayerStartUnitCount(int count);
    bool HasLeftStartUnit() const { return CachedHasLeftStartUnit; }
    void SetHasLeftStartUnit(bool isBought);
    bool HasRightStartUnit() const { return CachedHasRightStartUnit; }
    void SetHasRightStartUnit(bool isBought);

    int HighScoreSector() const { return CachedHighScoreSector; }
    /// Reports the new best to the analytics too.
    void SetHighScoreSector(int sector);

    // Upgrade levels, by track (PlayerStatType or WeaponType) and by name

    template <class Track>
    int Level(Track track) const;
    template <class Track>
    void SetLevel(Track track, int level);

    int PlayerSpeedLv() const { return CachedPlayerSpeedLv; }
    int PlayerAttackLv() const { return CachedPlayerAttackLv; }
    int PlayerHealthLv() const { return CachedPlayerHealthLv; }
    int WeaponPistolLv() const { return CachedWeaponPistolLv; }
    int WeaponRifleLv() const { return CachedWeaponRifleLv; }
    int WeaponShotGunLv() const { return CachedWeaponShotGunLv; }
    int WeaponLauncherLv() const { return CachedWeaponLauncherLv; }
    int WeaponFlameThrowerLv() const { return CachedWeaponFlameThrowerLv; }
    void SetPlayerSpeedLv(int level) { SetLevel(PlayerStatType::SPEED, level); }
    void SetPlayerAttackLv(int level) { SetLevel(PlayerStatType::ATTACK, level); }
    void SetPlayerHealthLv(int level) { SetLevel(PlayerStatType::HEALTH, level); }
    void SetWeaponPistolLv(int level) { SetLevel(WeaponType::PISTOL, level); }
    void SetWeaponRifleLv(int level) { SetLevel(WeaponType::RIFLE, level); }
    void SetWeaponShotGunLv(int level) { SetLevel(WeaponType::SHOT_GUN, level); }
    void SetWeaponLauncherLv(int level) { SetLevel(WeaponType::LAUNCHER, level); }
    void SetWeaponFlameThrowerLv(int level) { SetLevel(WeaponType::FLAME_THROWER, level); }

    // Whether the lobby offers a track's next level for an advertisement

    template <class Track>
    bool GetAdvertiseUpgrade(Track track) const;
    template <class Track>
    void SetAdvertiseUpgrade(Track track, bool isWatch);
    /// Sets the flag of every track.
    void ClearAdvertiseUpgradde(bool isWatch);

    /// Deletes the saved progress. The cache keeps its values until the next launch.
    void OnCacheClear();

private:
    void OnCreate() override;
    void OnStart() override;
    /// Fills the cache from the store.
    void ReadCache();
};
