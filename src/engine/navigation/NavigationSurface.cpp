/*
 * Keeps the enabled surfaces and gates in rosters, which the static queries read. ActiveMesh takes
 * the mesh of the last surface there, and Closed joins the bits that the enabled gates have on
 * that mesh into one set.
 */
#include "engine/navigation/NavigationSurface.h"

#include "engine/core/DataError.h"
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

NavigationMesh::GateSet NavigationGate::Closed()
{
    const Asset<NavigationMesh> mesh = NavigationSurface::ActiveMesh();
    NavigationMesh::GateSet closed = 0;
    if (mesh)
        for (NavigationGate* gate : Roster<NavigationGate>::All())
            closed |= gate->BitOn(mesh);
    return closed;
}

void NavigationGate::OnEnable()
{
    collider_ = Object().GetComponent<Collider>();
    // Comes before Join, so that no gate enters the roster without the collider that BitOn reads.
    if (!collider_)
        throw DataError(Object().Path() + ": a NavigationGate needs a collider");
    Roster<NavigationGate>::Join(*this);
}

void NavigationGate::OnDisable()
{
    Roster<NavigationGate>::Leave(*this);
}

NavigationMesh::GateSet NavigationGate::BitOn(const Asset<NavigationMesh>& mesh)
{
    // Looked up once for each change of mesh: a gate that moves meanwhile keeps its old bit.
    if (lookedOn_ != mesh)
    {
        lookedOn_ = mesh;
        bit_ = mesh->GateAt(collider_->WorldShape().Center);
    }
    return bit_;
}

} // namespace engine
