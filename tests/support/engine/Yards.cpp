/*
 * Bakes the yards' layout into a navigation mesh and loads a small scene that uses it.
 */
#include "support/engine/Yards.h"

#include "engine/navigation/NavigationBake.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"

using namespace engine;

void Yards::Bake(const TempDirectory& files, ComponentTypes& types)
{
    files.Write("yards.json", Layout);
    BakeNavigationMesh("yards.json", files.Path() / "yards.navigation");
    types.Add<NavigationSurface, NavigationMover, NavigationGate, BoxCollider>();
}

Yards::Yards()
{
    // This has to come before the load: the scene's surface names the baked file, and its
    // components need their types registered.
    Bake(files_, types_);
    files_.Write("yards_scene.json", "{\"Objects\": [" + std::string(Objects) + "]}");
    scene_.Load("yards_scene.json");
    mover_ = scene_.FindFirst<NavigationMover>();
    door_ = scene_.FindObject("Door");
}

Asset<NavigationMesh> Yards::Mesh() const
{
    return NavigationSurface::ActiveMesh();
}
