/*
 * Places all entity colliders afresh in each update and reports every body that overlaps a
 * trigger. PlaceColliders must run first: it parts triggers from bodies and files the bodies'
 * centres in the grid, which is then searched around each trigger.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/ecs/Transform.h"

namespace engine
{

void PhysicsSystem::Update(ecs::World& world)
{
    PlaceColliders(world);

    std::vector<TriggerEvent>& events = world.EnsureSingleton<PhysicsSimulation>().TriggerEvents;
    events.clear();
    for (const PlacedCollider& trigger : triggers_)
    {
        // The grid knows only centres. If a trigger ends at x = 2 and bodies reach up to 1,
        // centres up to x = 3 matter.
        const Bounds neighbourhood{trigger.Extent.Min - bodyReach_, trigger.Extent.Max + bodyReach_};
        bodyGrid_.ForEachAround(neighbourhood, [&](const BodyPlace& place) {
            const PlacedCollider& body = bodies_[place.Body];
            // The grid also yields far bodies from wrapped squares; the bounds drop them cheaply.
            if (body.Extent.Overlaps(trigger.Extent) && body.WorldShape.Overlaps(trigger.WorldShape))
                events.push_back({body.Owner, trigger.Owner});
        });
    }
}

void PhysicsSystem::PlaceColliders(ecs::World& world)
{
    triggers_.clear();
    bodies_.clear();
    const auto parents = world.LookupOf<const ecs::Parent>();
    world.Each<const EntityCollider, const ecs::LocalTransform>(
        [&](ecs::Entity entity, const EntityCollider& collider, const ecs::LocalTransform& local) {
            const ecs::LocalTransform at = parents.Has(entity) ? ecs::WorldTransform(world, entity) : local;
            const Shape shape = collider.LocalShape.Placed(at.Position, at.Rotation, Vec3(at.Scale));
            if (!shape.IsEmpty())
                (collider.IsTrigger ? triggers_ : bodies_).push_back({shape.Extent(), shape, entity});
        });

    bodyPlaces_.clear();
    bodyReach_ = {};
    for (const PlacedCollider& body : bodies_)
    {
        // The index ties a place to its body, so both vectors must keep the same order.
        bodyPlaces_.push_back({body.WorldShape.Center, static_cast<int>(bodyPlaces_.size())});
        bodyReach_ = glm::max(bodyReach_, body.Extent.Size() * 0.5f);
    }
    bodyGrid_.Assign(bodyPlaces_);
}

} // namespace engine
