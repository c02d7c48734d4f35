/*
 * Loads a template into a temporary scene, gathers the world shapes of the colliders on its marked
 * objects, and writes the mesh built from them to a sealed file.
 */
#include "engine/navigation/NavigationBake.h"

#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/TemplateExpander.h"
#include "engine/storage/SealedFile.h"

namespace engine
{
namespace
{

template <class Mark, class ColliderKind>
std::vector<Shape> ShapesMarked()
{
    std::vector<Shape> shapes;
    for (const Mark* mark : Scene::Get().FindAll<Mark>())
    {
        const std::vector<ColliderKind*> colliders = mark->Object().template GetComponents<ColliderKind>();
        // A mark without a fitting collider would add nothing to the mesh, so it stops the bake
        // and names the object.
        if (colliders.empty())
            throw DataError(mark->Object().Path() + ": a " + std::string(TypeName<Mark>()) + " needs a " +
                            std::string(TypeName<ColliderKind>()));
        for (const Collider* collider : colliders)
            shapes.push_back(collider->WorldShape());
    }
    return shapes;
}

} // namespace

void BakeNavigationMesh(const std::string& templatePath, const std::filesystem::path& output)
{
    ComponentTypes types;
    types.SkipsUnknown = true;
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, NavigationGround, NavigationBlocker, NavigationGate>();
    // ShapesMarked searches the current scene, so the object must be built in it before the shapes
    // are gathered.
    Scene scene;
    SceneBuilder::BuildObject(ExpandTemplateFile(templatePath), nullptr);
    // Ground has to be boxes, while blockers and gates may be colliders of other kinds.
    WriteSealedFile(output, NavigationMesh::Build(ShapesMarked<NavigationGround, BoxCollider>(),
                                                  ShapesMarked<NavigationBlocker, Collider>(),
                                                  ShapesMarked<NavigationGate, Collider>()));
}

} // namespace engine
