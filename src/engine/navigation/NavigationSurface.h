#pragma once

#include "engine/navigation/NavigationMesh.h"
#include "engine/physics/Collider.h"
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

/// A gate across the way. The bake gives the ground under this object's collider, and within the wall margin of it,
/// polygons of their own. While the gate runs, movers can't walk them, nor a way asked for with `Closed()`; the crowd
/// walks through.
class NavigationGate final : public Component
{
public:
    /// The gates that run now, on the active mesh.
    static NavigationMesh::GateSet Closed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Its polygons' bit on `lookedOn_`, which it finds the first time that it is asked.
    NavigationMesh::GateSet BitOn(const Asset<NavigationMesh>& mesh);

    Handle<Collider> collider_;
    Asset<NavigationMesh> lookedOn_;
    NavigationMesh::GateSet bit_ = 0;
};

} // namespace engine
