#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Math.h"

namespace engine
{

/// What the game is shown on. A window keeps it up to date; without one it is whatever it was last set to.
class Screen : public Ambient<Screen>
{
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    /// In pixels, never less than one each way.
    Vec2 Size{DefaultWidth, DefaultHeight};

    float Aspect() const { return Size.x / Size.y; }
};

} // namespace engine
