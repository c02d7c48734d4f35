#pragma once

#include "engine/ecs/World.h"
#include "engine/physics/GroundGrid.h"
#include "engine/physics/Shape.h"

#include <vector>

namespace engine
{

/// The room that an entity takes up, placed and scaled by its transform.
struct EntityCollider
{
    Shape LocalShape;
    /// Otherwise it is a body. Events are between a body and a trigger, never two of a kind.
    bool IsTrigger = false;

    BOOST_DESCRIBE_CLASS(EntityCollider, (), (LocalShape, IsTrigger), (), ())
};

struct TriggerEvent
{
    /// The body.
    ecs::Entity A;
    /// The trigger.
    ecs::Entity B;

    bool operator==(const TriggerEvent&) const = default;
};

/// Singleton, there from the first physics step on: what the latest step found.
struct PhysicsSimulation
{
    /// One for each overlapping pair, trigger by trigger. The same world always gives the same order.
    std::vector<TriggerEvent> TriggerEvents;
};

/// Finds the bodies that overlap triggers, once in each fixed step.
class PhysicsSystem final : public ecs::System
{
public:
    void Update(ecs::World& world) override;

private:
    struct PlacedCollider
    {
        Bounds Extent;
        Shape WorldShape;
        ecs::Entity Owner;
    };

    struct BodyPlace
    {
        Vec3 Position;
        int Body;
    };

    void PlaceColliders(ecs::World& world);

    std::vector<PlacedCollider> triggers_;
    std::vector<PlacedCollider> bodies_;
    std::vector<BodyPlace> bodyPlaces_;
    GroundGrid<BodyPlace> bodyGrid_;
    /// The farthest that any body reaches from its centre.
    Vec3 bodyReach_;
};

} // namespace engine
