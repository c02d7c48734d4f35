#pragma once

#include "engine/backend/CanvasPainter.h"
#include "engine/backend/MeshPainter.h"
#include "engine/backend/QuadPainter.h"
#include "engine/backend/SkyPainter.h"
#include "engine/backend/WorldTarget.h"
#include "engine/render/DrawList.h"

namespace engine
{

/// Draws the game's frame into the window: the world, and the canvases over it.
class Presenter
{
public:
    /// At the Screen's size.
    void Draw();

private:
    void DrawWorld();

    DrawList list_;
    WorldTarget target_;
    MeshPainter meshes_;
    SkyPainter sky_;
    QuadPainter quads_;
    CanvasPainter canvases_;
};

} // namespace engine
