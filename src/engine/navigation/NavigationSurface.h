#pragma once

#include "engine/navigation/NavigationMesh.h"
#include "engine/scene/Component.h"
#include "engine/storage/Assets.h"

namespace engine
{

/// Gives the scene its baked navigation mesh.
class NavigationSurface final : public Component
{
public:
    Asset<NavigationMesh> Mesh;

    /// The mesh of the running surface. Without one, movers and the crowd walk on an open plain.
    static Asset<NavigationMesh> ActiveMesh();

protected:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(NavigationSurface, (), (Mesh), (), ())
};

/// Tells the bake that the footprint of this object's upright BoxCollider can be walked on.
class NavigationGround final : public Component
{
};

/// Tells the bake that nobody walks through this object's collider, at whatever height it is.
class NavigationBlocker final : public Component
{
};

} // namespace engine
