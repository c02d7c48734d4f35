/*
 * Drives an ecs::World through its calls and checks what queries, recorded commands, singletons,
 * systems and parallel jobs leave behind. Each test builds its own World, mostly with
 * CreateNumber, and reads it back with Numbers, whose result keeps the order of the query, so the
 * expectations fix that order too. Recorded commands show no effect until Playback or Update,
 * which a test must reach before it looks for their result.
 */
#include "engine/ecs/World.h"

#include "engine/ecs/Transform.h"
#include "support/engine/TestLog.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace engine::ecs;
using testing::ElementsAre;

namespace
{

struct Number
{
    int Value = 0;
};

struct Mark
{
};

// Lets a test hand a lambda to AddSystem. Lambdas that capture the test's locals by reference need
// those locals to live through the last Update.
class Script : public System
{
public:
    explicit Script(std::function<void(World&)> body) : body_(std::move(body)) {}
    void Update(World& world) override { body_(world); }

private:
    std::function<void(World&)> body_;
};

Entity CreateNumber(World& world, int value)
{
    const Entity entity = world.Create();
    world.Put(entity, Number{value});
    return entity;
}

template <class... Also>
std::vector<int> Numbers(World& world)
{
    std::vector<int> values;
    world.Each<const Number, const Also...>(
        [&](Entity, const Number& number, const Also&...) { values.push_back(number.Value); });
    return values;
}

} // namespace

TEST(World, QueriesSkipDisabledEntitiesAndTemplatesButLookupsReachThem)
{
    World world;
    const Entity disabled = CreateNumber(world, 1);
    const Entity prefab = CreateNumber(world, 2);
    CreateNumber(world, 3);
    world.SetEnabled(disabled, false);
    world.MarkAsTemplate(prefab);
    world.Put<Mark>(prefab);
    world.Instantiate(prefab);

    // The 1 is disabled and the first 2 is a template, which leaves 3 and then the instance with
    // its copied 2. Mark was put on the template before it was copied, so the instance has it as
    // well.
    EXPECT_THAT(Numbers(world), ElementsAre(3, 2));
    EXPECT_THAT(Numbers<Mark>(world), ElementsAre(2));
    EXPECT_EQ(world.LookupOf<const Number>().Find(disabled)->Value, 1);
}

TEST(World, CommandsForAnEntityThatIsGoneSpareItsSuccessor)
{
    World world;
    const Entity old = CreateNumber(world, 1);
    world.NextFrameCommands().Put(old, Number{9});
    world.NextFrameCommands().Destroy(old);
    world.Destroy(old);
    const Entity successor = CreateNumber(world, 2);
    // Without a reused index the rest would prove nothing, as the recorded commands could not be
    // mistaken for the successor's.
    ASSERT_EQ(successor.Index, old.Index);

    world.Update(0);
    EXPECT_FALSE(world.Has<Number>(old));
    EXPECT_THAT(Numbers(world), ElementsAre(2));
}

TEST(World, ARecordedInstanceCanBeNamedAtOnceAndAppearsAtPlayback)
{
    World world;
    const Entity prefab = CreateNumber(world, 7);
    world.MarkAsTemplate(prefab);
    const Entity copy = world.Commands().Instantiate(prefab);
    // The copy is its own parent, so its handle also stands inside component data and must still
    // name the same entity after playback.
    world.Commands().Put(copy, Parent{copy});
    EXPECT_EQ(world.Count<Number>(), 0);

    world.Commands().Playback();
    EXPECT_THAT(Numbers<Parent>(world), ElementsAre(7));
    EXPECT_EQ(world.Require<Parent>(copy).Value, copy);
}

TEST(World, ASingletonStaysPutWhileTheWorldChangesAroundIt)
{
    World world;
    const Entity holder = CreateNumber(world, 1);
    const Number* number = world.Singleton<Number>();
    world.Put<Mark>(holder);
    for (int i = 0; i < 1000; ++i)
        world.Put<Mark>(world.Create());
    world.Put(holder, Number{2});
    EXPECT_EQ(number, world.Singleton<Number>());
    EXPECT_EQ(number->Value, 2);
}

TEST(World, TheFixedStepCatchesUpCountingItsStepsAndAFailingSystemStopsNoOther)
{
    World world;
    std::string order;
    world.AddSystem<Script>(SystemGroup::Default,
                            [&](World& it) { order += "d" + std::to_string(it.StepsThisFrame()); });
    world.AddSystem<Script>(SystemGroup::Transform, [](World& it) { it.Require<Number>({}); });
    world.AddSystem<Script>(SystemGroup::FixedStep,
                            [&](World& it) { order += it.DeltaTime() == it.FixedStep ? "f" : "?"; });

    // Time adds up to 0.5, then 1.25, then 0.25 + 3 = 3.25 steps, so 0, 1 and 3 fixed steps run,
    // ahead of the Default system in each frame.
    for (const float steps : {0.5f, 0.75f, 3.0f})
        world.Update(steps * World::FixedStep);
    EXPECT_EQ(order, "d0fd1fffd3");
    EXPECT_EQ(TestLog::Get().TakeErrors().size(), 3u);
}

TEST(World, ChildrenArePlacedByTheirParents)
{
    World world;
    const Entity parent = world.Create();
    const Entity child = world.Create();
    world.Put(parent, LocalTransform{{5, 0, 0}, 2, FromEuler({0, 90, 0})});
    world.Put(child, LocalTransform{{0, 0, 1}, 3});
    world.Put(child, Parent{parent});

    // The child's (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and moves to (7, 0, 0). The
    // scales multiply to 2 * 3 = 6.
    const LocalTransform placed = WorldTransform(world, child);
    EXPECT_LT(glm::distance(placed.Position, Vec3(7, 0, 0)), 1e-5f);
    EXPECT_EQ(placed.Scale, 6);
}

TEST(World, ParallelJobsLeaveTheSameWorldWithAnyNumberOfThreads)
{
    const auto survivors = [](int threads) {
        const Jobs jobs({.Threads = threads, .BatchSize = 8});
        World world;
        for (int value = 0; value < 5000; ++value)
            CreateNumber(world, value);
        world.ParallelEach<Number>([&](Entity entity, Number& number) {
            if (++number.Value % 2 == 0)
                world.Commands().Destroy(entity);
        });
        world.Commands().Playback();
        return Numbers(world);
    };
    // Values 0 to 4999 become 1 to 5000 and the 2500 even ones go. The lists are compared
    // unsorted, so the order must not depend on the threads either.
    const std::vector<int> alone = survivors(1);
    EXPECT_EQ(alone.size(), 2500u);
    EXPECT_EQ(survivors(8), alone);
}
