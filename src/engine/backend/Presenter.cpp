#include "engine/backend/Presenter.h"

#include "engine/render/Screen.h"

namespace engine
{

void Presenter::Draw()
{
    list_.Collect();
    target_.Begin(Screen::Get().Size, list_.Air.HorizonColor);
    if (list_.HasCamera)
        DrawWorld();
    target_.End();
    canvases_.Paint();
}

void Presenter::DrawWorld()
{
    meshes_.Prepare(list_);
    meshes_.PaintOpaque(list_);
    sky_.Paint(list_);
    quads_.Paint(list_.Shadows, list_.ViewProjection);
    // Before the glass, whose depth would hide the flashes and flames of a squad behind a faded building.
    quads_.Paint(list_.Particles, list_.ViewProjection);
    meshes_.PaintTransparent(list_);
}

} // namespace engine
