#pragma once

#include "engine/core/Math.h"
#include "support/game/Process.h"

#include <string>

/// The screen at one moment. Points are in pixels from the bottom left corner, as in the game.
class Screenshot
{
public:
    /// From an X window dump of 32 bits a pixel.
    explicit Screenshot(std::string dump);

    engine::Color At(engine::Vec2 point) const;
    /// The share, from 0 to 1, of the pixels in the rectangle that pass the test.
    float Share(engine::Vec2 min, engine::Vec2 max, const engine::FunctionRef<bool(engine::Color)>& test) const;
    /// The share of the pixels in the rectangle whose colour is clearly another in `other`.
    float ShareChanged(engine::Vec2 min, engine::Vec2 max, const Screenshot& other) const;

private:
    std::string dump_;
};

/// An X server of its own with no monitor, as large as the game's window.
class VirtualDisplay
{
public:
    VirtualDisplay();

    /// For the DISPLAY variable.
    const std::string& Name() const { return name_; }
    Screenshot Capture() const;
    /// Whether the last pixel to be drawn is still black. Unlike a capture, asking costs next to nothing.
    bool IsBlank() const;

    void MovePointer(engine::Vec2 point) const;
    void PressPointer() const;
    void ReleasePointer() const;

private:
    void Send(std::vector<std::string> command) const;

    TempDirectory files_;
    Process server_;
    std::string name_;
};
