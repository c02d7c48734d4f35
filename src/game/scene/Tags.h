#pragma once

#include <string_view>

/// A soldier, whom items answer.
inline constexpr std::string_view SoldierTag = "Player";
/// The squad as a whole, which gates and camera triggers answer.
inline constexpr std::string_view SquadTag = "PlayerGroup";
