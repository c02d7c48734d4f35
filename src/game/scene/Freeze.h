#pragma once

#include "engine/core/Time.h"

// An offer, an advertisement or the pause menu all but stops game time until it closes.

inline constexpr float FrozenTimeScale = 0.0001f;

inline void FreezeGame()
{
    engine::Time::Get().Scale = FrozenTimeScale;
}

inline void ThawGame()
{
    engine::Time::Get().Scale = 1;
}

inline bool IsGameFrozen()
{
    return engine::Time::Get().Scale <= FrozenTimeScale;
}
