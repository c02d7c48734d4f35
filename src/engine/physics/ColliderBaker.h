#pragma once

#include "engine/ecs/Baker.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine
{

/// Bakes one kind of Collider into an EntityCollider.
template <class ColliderKind>
struct ColliderBaker : ecs::Baker<ColliderKind>
{
    void Bake(const Collider& collider) const
    {
        this->AddComponent(EntityCollider{collider.LocalShape(), collider.IsTrigger});
    }
};

} // namespace engine
