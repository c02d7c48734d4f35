#pragma once

#include "game/Data/GameEnums.h"

#include <array>

// The eight things that gold upgrades, in the order of the shops' rows.

inline constexpr std::array StatTracks{PlayerStatType::SPEED, PlayerStatType::ATTACK, PlayerStatType::HEALTH};
inline constexpr std::array WeaponTracks{WeaponType::PISTOL, WeaponType::RIFLE, WeaponType::SHOT_GUN,
                                         WeaponType::LAUNCHER, WeaponType::FLAME_THROWER};

/// Calls `visit(track)` with each PlayerStatType, then with each WeaponType.
template <class Visitor>
void ForEachTrack(const Visitor& visit)
{
    for (const PlayerStatType track : StatTracks)
        visit(track);
    for (const WeaponType track : WeaponTracks)
        visit(track);
}
