#include "engine/navigation/NavigationSurface.h"

#include "engine/scene/Roster.h"

namespace engine
{

Asset<NavigationMesh> NavigationSurface::ActiveMesh()
{
    const auto surfaces = Roster<NavigationSurface>::All();
    return surfaces.empty() ? nullptr : surfaces.back()->Mesh;
}

void NavigationSurface::OnEnable()
{
    Roster<NavigationSurface>::Join(*this);
}

void NavigationSurface::OnDisable()
{
    Roster<NavigationSurface>::Leave(*this);
}

} // namespace engine
