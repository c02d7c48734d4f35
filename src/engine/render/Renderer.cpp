/*
 * Keeps a renderer in the Roster of renderers while it is enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Roster.h"

namespace engine
{

void Renderer::OnEnable()
{
    Roster<Renderer>::Join(*this);
}

void Renderer::OnDisable()
{
    Roster<Renderer>::Leave(*this);
}

} // namespace engine
