/*
 * Keeps the player's progress in two places, the store and the cached members. Setters write both,
 * while the advertisement flags live in the store alone. At creation the values that last one
 * launch are reset in the store; at start ReadCache loads the rest within the tables' limits.
 * SaveTogether groups changes into one save and reads the cache again if they are undone. Upgrade
 * levels of both track types go through SavedLevelOf, which pairs a key with a member.
 */
#include "game/scene/GameDataManager.h"

#include "engine/storage/KeyValueStore.h"
#include "framework/Analytics/AnalyticsManager.h"
#include "game/scene/TableManager.h"

#include <limits>

using namespace engine;

namespace
{

// These names are the save format: a renamed key no longer finds the old value, and the player
// gets the default.
constexpr std::string_view GoldKey = "PlayerGold";
constexpr std::string_view SoundKey = "SoundSwitch";
constexpr std::string_view SkipAdKey = "IsSkip_AD";
constexpr std::string_view UnitCountKey = "PlayerUnitCount";
constexpr std::string_view LeftUnitKey = "HasLeftStartUnit";
constexpr std::string_view RightUnitKey = "HasRightStartUnit";
constexpr std::string_view BestSectorKey = "HighScoreSector";

/// Where one track's level is saved and cached.
struct SavedLevel
{
    std::string_view Key;
    // A pointer to member, so one static table serves reading and writing through this->*.
    int GameDataManager::*Cache;
};

const SavedLevel& SavedLevelOf(PlayerStatType track)
{
    // Rows follow the enum, whose values count from 1: value 2 takes row 1. Value 0 wraps to a
    // huge index, and at() throws. A track added to StatTracks needs a row here, or its row would
    // be empty with a null member pointer.
    static constexpr std::array<SavedLevel, StatTracks.size()> Levels{{
        {"PlayerSpeedLv", &GameDataManager::CachedPlayerSpeedLv},
        {"PlayerAttackLv", &GameDataManager::CachedPlayerAttackLv},
        {"PlayerHealthLv", &GameDataManager::CachedPlayerHealthLv},
    }};
    return Levels.at(static_cast<std::size_t>(track) - 1);
}

const SavedLevel& SavedLevelOf(WeaponType track)
{
    // The same rule of order and completeness holds here, against WeaponTracks.
    static constexpr std::array<SavedLevel, WeaponTracks.size()> Levels{{
        {"WeaponPistolLv", &GameDataManager::CachedWeaponPistolLv},
        {"WeaponRifleLv", &GameDataManager::CachedWeaponRifleLv},
        {"WeaponShotGunLv", &GameDataManager::CachedWeaponShotGunLv},
        {"WeaponLauncherLv", &GameDataManager::CachedWeaponLauncherLv},
        {"WeaponFlameThrowerLv", &GameDataManager::CachedWeaponFlameThrowerLv},
    }};
    return Levels.at(static_cast<std::size_t>(track) - 1);
}

// The track's name is part of the saved key, so renaming a track abandons its flag.
template <class Track>
std::string OfferKey(Track track)
{
    return fmt::format("WatchAD_{0}", EnumName(track));
}

} // namespace

void GameDataManager::OnCreate()
{
    IsWatchAD_StartUnit = false;
    // The cache is not read yet, so an undo has nothing to take again.
    const KeyValueStore::ChangeScope launch(SaveStore::Get());
    // Written to the store too, since ReadCache will take the flag from there.
    SetIsSkip_AD(false);
    ClearAdvertiseUpgradde(false);
}

void GameDataManager::OnStart()
{
    ReadCache();
}

void GameDataManager::ReadCache()
{
    // A save may come from a version with longer tables, or be damaged. The file keeps what it says until the next
    // change.
    const SaveStore& store = SaveStore::Get();
    const TableManager& tables = *TableManager::Instance();
    // The numbers after a key are the default and then the lowest and highest value allowed.
    CachedGold = store.GetInt(GoldKey, 0, 0, std::numeric_limits<int>::max());
    CachedSoundSwitch = store.GetBool(SoundKey, true);
    CachedIsSkipAD = store.GetBool(SkipAdKey);
    CachedHasLeftStartUnit = store.GetBool(LeftUnitKey);
    CachedHasRightStartUnit = store.GetBool(RightUnitKey);
    CachedPlayerStartUnitCount = store.GetInt(UnitCountKey, tables.DefaultUnitCount, 1, TableManager::SquadSize);
    // The generic lambda is built once for each track type, and the type picks the SavedLevelOf
    // overload.
    ForEachTrack([&](auto track) {
        const SavedLevel& level = SavedLevelOf(track);
        this->*level.Cache = store.GetInt(level.Key, 1, 1, tables.TopLevel(track));
    });
    CachedHighScoreSector = store.GetInt(BestSectorKey, 1, 1, tables.SectorDictionaty.Count());
}

// Setters change the cache at once, so an undo in the store alone would leave the cache ahead of
// it; the callback reads it back. Hold the result in a named variable: a temporary would end at
// the semicolon, before the changes.
KeyValueStore::ChangeScope GameDataManager::SaveTogether()
{
    return KeyValueStore::ChangeScope(SaveStore::Get(), [this] { ReadCache(); });
}

void GameDataManager::SetGold(int gold)
{
    CachedGold = gold;
    SaveStore::Get().SetInt(GoldKey, gold);
}

// The amount is wider than the total, so a large reward isn't cut before the sum. With
// 2,147,483,600 held, adding 100 gives 2,147,483,647.
void GameDataManager::AddGold(long long amount)
{
    SetGold(SaturatingAdd(CachedGold, amount));
}

void GameDataManager::SetSoundSwitch(bool isOn)
{
    CachedSoundSwitch = isOn;
    SaveStore::Get().SetBool(SoundKey, isOn);
}

void GameDataManager::SetIsSkip_AD(bool isSkipped)
{
    CachedIsSkipAD = isSkipped;
    SaveStore::Get().SetBool(SkipAdKey, isSkipped);
}

void GameDataManager::SetPlayerStartUnitCount(int count)
{
    CachedPlayerStartUnitCount = count;
    SaveStore::Get().SetInt(UnitCountKey, count);
}

void GameDataManager::SetHasLeftStartUnit(bool isBought)
{
    CachedHasLeftStartUnit = isBought;
    SaveStore::Get().SetBool(LeftUnitKey, isBought);
}

void GameDataManager::SetHasRightStartUnit(bool isBought)
{
    CachedHasRightStartUnit = isBought;
    SaveStore::Get().SetBool(RightUnitKey, isBought);
}

// Doesn't compare with the earlier best: a lower sector would replace it, so the caller decides.
// Without analytics the sector is still saved.
void GameDataManager::SetHighScoreSector(int sector)
{
    if (auto* analytics = OrvaneBase::AnalyticsManager::Instance())
        analytics->TrackingEvent(fmt::format("af_sector_{0}", sector));
    CachedHighScoreSector = sector;
    SaveStore::Get().SetInt(BestSectorKey, sector);
}

template <class Track>
int GameDataManager::Level(Track track) const
{
    return this->*SavedLevelOf(track).Cache;
}

template <class Track>
void GameDataManager::SetLevel(Track track, int level)
{
    this->*SavedLevelOf(track).Cache = level;
    SaveStore::Get().SetInt(SavedLevelOf(track).Key, level);
}

// Read straight from the store, so these flags need no part in ReadCache.
template <class Track>
bool GameDataManager::GetAdvertiseUpgrade(Track track) const
{
    return SaveStore::Get().GetBool(OfferKey(track));
}

template <class Track>
void GameDataManager::SetAdvertiseUpgrade(Track track, bool isWatch)
{
    SaveStore::Get().SetBool(OfferKey(track), isWatch);
}

void GameDataManager::ClearAdvertiseUpgradde(bool isWatch)
{
    // One scope for the loop, so the tracks' flags change in one save.
    const auto offers = SaveTogether();
    ForEachTrack([&](auto track) { SetAdvertiseUpgrade(track, isWatch); });
}

void GameDataManager::OnCacheClear()
{
    SaveStore& store = SaveStore::Get();
    const auto erasure = SaveTogether();
    // The two places go with the count: left behind, they would show soldiers that no run has.
    for (const std::string_view key : {GoldKey, SoundKey, SkipAdKey, UnitCountKey, LeftUnitKey, RightUnitKey})
        store.DeleteKey(key);
    ForEachTrack([&](auto track) { store.DeleteKey(SavedLevelOf(track).Key); });
    store.DeleteKey(BestSectorKey);
    // Keys come from the helpers that wrote them, so a new track is erased without a change here.
    ForEachTrack([&](auto track) { store.DeleteKey(OfferKey(track)); });
}

// The template bodies are in this source file, so other sources can link only to the types listed
// here. A new track type needs its own four lines.
template int GameDataManager::Level(PlayerStatType) const;
template int GameDataManager::Level(WeaponType) const;
template void GameDataManager::SetLevel(PlayerStatType, int);
template void GameDataManager::SetLevel(WeaponType, int);
template bool GameDataManager::GetAdvertiseUpgrade(PlayerStatType) const;
template bool GameDataManager::GetAdvertiseUpgrade(WeaponType) const;
template void GameDataManager::SetAdvertiseUpgrade(PlayerStatType, bool);
template void GameDataManager::SetAdvertiseUpgrade(WeaponType, bool);
