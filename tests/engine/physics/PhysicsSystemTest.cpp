/*
 * Checks the trigger events of PhysicsSystem against shapes whose overlaps are known. Add puts a
 * collider and a transform into the world, Events runs one update and returns the events it left
 * in the PhysicsSimulation singleton, and WorldShapeOf places a collider by itself for a plain
 * pair by pair test. The system works on the fixture's world, so entities from an earlier round
 * keep taking part until they are destroyed.
 */
#include "engine/physics/PhysicsSystem.h"
#include "engine/core/Random.h"
#include "engine/ecs/Transform.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class PhysicsSystemTest : public testing::Test
{
protected:
    ecs::Entity Add(const EntityCollider& collider, const ecs::LocalTransform& transform)
    {
        const ecs::Entity entity = world.Create();
        world.Put(entity, collider);
        world.Put(entity, transform);
        return entity;
    }

    // Returns a copy, so a later update does not change a result already taken.
    std::vector<TriggerEvent> Events()
    {
        physics.Update(world);
        return world.Singleton<PhysicsSimulation>()->TriggerEvents;
    }

    // Works from the full world transform, parents included, and gives the brute force test its
    // shapes without going through the system's own search.
    Shape WorldShapeOf(ecs::Entity entity)
    {
        const ecs::LocalTransform at = ecs::WorldTransform(world, entity);
        return world.Require<EntityCollider>(entity).LocalShape.Placed(at.Position, at.Rotation, Vec3(at.Scale));
    }

    ecs::World world;
    PhysicsSystem physics;
};

TEST_F(PhysicsSystemTest, EventsAgreeWithTryingEveryPair)
{
    // The fixed seed repeats the same scenes in each run. Braces evaluate their items from left to
    // right, so the draws also keep their order.
    RandomStream random(11);
    const auto within = [&](float reach) {
        // Height stays within 2 whatever the reach, which keeps the scene flat and the overlaps
        // frequent.
        return Vec3{random.Range(-reach, reach), random.Range(-2, 2), random.Range(-reach, reach)};
    };
    const auto addRandom = [&](int number, bool isTrigger, float reach, float largest) {
        // All three shapes are built though one is used, so each call makes the same number of
        // draws whichever shape the number picks.
        const std::array shapes{Shape::Sphere(within(1), 0.7f), Shape::Capsule(within(1), {}, 0.5f, 4),
                                Shape::Box(within(1), {}, {0.5f, 1, 3})};
        return Add({shapes[number % 3], isTrigger},
                   {within(reach), random.Range(0.2f, largest), FromEuler(within(180))});
    };
    const auto order = [](const TriggerEvent& event) { return std::pair(event.A.Index, event.B.Index); };

    // The largest scene is wider than the grid's tile, and so are some of its triggers.
    for (const float reach : {8.0f, 40.0f, 200.0f})
    {
        std::vector<ecs::Entity> bodies(400);
        for (int i = 0; i < std::ssize(bodies); ++i)
            bodies[i] = addRandom(i, false, reach, 2);
        std::vector<TriggerEvent> expected;
        for (int i = 0; i < 60; ++i)
        {
            // Triggers scale up to half the reach, so up to 100 in the largest scene, while bodies
            // stop at 2.
            const ecs::Entity trigger = addRandom(i, true, reach, reach / 2);
            for (const ecs::Entity body : bodies)
                if (WorldShapeOf(body).Overlaps(WorldShapeOf(trigger)))
                    expected.push_back({body, trigger});
        }

        std::vector<TriggerEvent> found = Events();

        // The order of events is left open, so both lists are sorted by body and then trigger. An
        // event reported twice still makes them differ.
        std::ranges::sort(found, {}, order);
        std::ranges::sort(expected, {}, order);
        // Guards against a scene so sparse that two nearly empty lists would agree.
        EXPECT_GT(expected.size(), 100);
        EXPECT_TRUE(found == expected) << reach;
        // Leftovers would cause events in the next round that its expected list does not hold.
        for (const ecs::Entity entity : world.AllEntities())
            world.Destroy(entity);
    }
}

TEST_F(PhysicsSystemTest, ATriggerFollowsItsParentAndItsScale)
{
    // The body's near edge is 7.5 from the carrier. The radar's radius of 1 reaches 7 at scale 7
    // and misses, then 8 at scale 8 and touches.
    const ecs::Entity body = Add({Shape::Sphere({}, 0.5f), false}, {{20, 0, 8}});
    const ecs::Entity carrier = world.Create();
    world.Put(carrier, ecs::LocalTransform{{20, 0, 0}});
    const ecs::Entity radar = Add({Shape::Sphere({}, 1), true}, {{}, 7});
    world.Put(radar, ecs::Parent{carrier});
    EXPECT_THAT(Events(), IsEmpty());

    world.Require<ecs::LocalTransform>(radar).Scale = 8;
    EXPECT_THAT(Events(), ElementsAre(TriggerEvent{body, radar}));

    world.Put(radar, ecs::LocalTransform{{0, 0, 8}, 0});
    EXPECT_THAT(Events(), IsEmpty()) << "at scale 0, even in the middle of a body";
}

TEST_F(PhysicsSystemTest, DisabledEntitiesAndTemplatesTouchNothing)
{
    const Shape ball = Shape::Sphere({}, 1);
    const ecs::Entity body = Add({ball, false}, {});
    const ecs::Entity trigger = Add({ball, true}, {});
    // Adds a disabled and a template copy of both kinds, all on the same spot as the live pair. If
    // one of them took part, there would be more than the single event.
    for (const bool isTrigger : {false, true})
    {
        world.SetEnabled(Add({ball, isTrigger}, {}), false);
        world.MarkAsTemplate(Add({ball, isTrigger}, {}));
    }

    EXPECT_THAT(Events(), ElementsAre(TriggerEvent{body, trigger}));
}

} // namespace
