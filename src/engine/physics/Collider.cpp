/*
 * Caches where a collider lies in the world and keeps the roster that rays search limited to
 * enabled colliders.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/TriggerContacts.h"
#include "engine/scene/Roster.h"

namespace engine
{

const Collider::Placement& Collider::Placed() const
{
    const SceneObject& object = Object();
    const Shape local = LocalShape();
    // Center and the sizes are plain fields that can change without touching the object's version,
    // so the local shape is compared too.
    if (!placement_ || placement_->Version != object.PlacementVersion() || placement_->Local != local)
    {
        const Shape world = local.Placed(object.Position(), object.Rotation(), object.WorldScale());
        placement_ = {object.PlacementVersion(), local, world, world.Extent()};
    }
    return *placement_;
}

void Collider::OnEnable()
{
    Roster<Collider>::Join(*this);
}

void Collider::OnDisable()
{
    Roster<Collider>::Leave(*this);
    Scene::Get().Local<TriggerContacts>().Forget(*this);
}

Shape CapsuleCollider::LocalShape() const
{
    return Shape::Capsule(Center, {}, Radius, Height);
}

} // namespace engine
