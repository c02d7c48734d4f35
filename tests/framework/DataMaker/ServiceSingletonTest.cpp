/*
 * Checks how the three kinds of singleton come into being, meet duplicates and end. A
 * MonoSingleton is found or created in the scene by its first Instance call, a
 * SingletonDontDestroy registers itself when it is added, and a plain Singleton makes an object
 * outside the scene. The tests load small scenes, end services or send the quit notice, and then
 * ask for the instance again.
 */
#include "framework/DataMaker/Scripts/MonoSingleton.h"
#include "framework/DataMaker/Scripts/Singleton.h"
#include "framework/DataMaker/Scripts/SingletonDontDestroy.h"
#include "support/engine/SceneTest.h"

using namespace engine;

namespace service_test
{

struct Service : OrvaneBase::MonoSingleton<Service>
{
    // Goes up only if Instance already gives this object during the set-up, so 1 means set up once
    // and found correctly.
    int Awakenings = 0;

    /// Asks for the instance while the look-up that creates it still holds the lock.
    void OnSingletonAwake() override { Awakenings += Instance() == this ? 1 : 0; }

    BOOST_DESCRIBE_CLASS(Service, (OrvaneBase::MonoSingleton<Service>), (), (), ())
};

/// Wants the service before the scene has come round to creating it.
struct EarlyCaller : Behaviour
{
    void OnCreate() override { Service::Instance(); }
};

struct Registered : OrvaneBase::SingletonDontDestroy<Registered>
{
};

// The protected constructor keeps others from making one, which is what Singleton demands.
// Unguarded has the implicit public constructor and is refused.
class Guarded : public OrvaneBase::Singleton<Guarded>
{
protected:
    Guarded() = default;
};

struct Unguarded : OrvaneBase::Singleton<Unguarded>
{
};

class ServiceSingletonTest : public SceneTest
{
protected:
    // Scene texts name these two types, so they have to be registered before a Load. Registered is
    // only added by code and needs no entry.
    ServiceSingletonTest() { types.Add<Service, EarlyCaller>(); }
};

TEST_F(ServiceSingletonTest, TheFirstAccessCreatesItOnAnObjectOfItsName)
{
    // The name is the namespace and the type joined by a dot, which is why these types live in a
    // named namespace.
    EXPECT_EQ(Service::Instance()->Object().Name, "service_test.Service");
    EXPECT_EQ(Service::Instance()->Awakenings, 1);
    EXPECT_EQ(scene.Roots().size(), 1);
}

TEST_F(ServiceSingletonTest, AnObjectThatHasItsNameAlreadyIsReused)
{
    const SceneObject& waiting = scene.Create("service_test.Service");
    EXPECT_EQ(&Service::Instance()->Object(), &waiting);
}

TEST_F(ServiceSingletonTest, OfTwoInTheSceneTheFirstIsSetUpAndTheOtherDestroysItself)
{
    // EarlyCaller sits on the parent and asks before the children are set up. The look-up finds
    // First, which must not be set up again when its own turn comes.
    Load(R"({"Name": "Both", "Components": {"EarlyCaller": {}}, "Children": [
              {"Name": "First", "Components": {"Service": {}}}, {"Name": "Second", "Components": {"Service": {}}}]})");
    EXPECT_THAT(TestLog::Get().TakeErrors(), testing::ElementsAre("There is more than one Service in the scene."));
    EXPECT_EQ(Service::Instance()->Object().Name, "First");
    EXPECT_EQ(Service::Instance()->Awakenings, 1);
    EXPECT_EQ(scene.FindObject("Second"), nullptr);
}

TEST_F(ServiceSingletonTest, OnlyARootThatWantsToSurvivesASceneLoad)
{
    // A child does not survive, nor does a root that opts out; a root survives by default. The
    // surviving case comes last, since its service would still be there when another case loaded
    // its own.
    const std::pair<const char*, bool> cases[] = {
        {R"({"Children": [{"Components": {"Service": {}}}]})", false},
        {R"({"Components": {"Service": {"_dontDestroyOnLoad": false}}})", false},
        {R"({"Components": {"Service": {}}})", true},
    };
    for (const auto& [object, survives] : cases)
    {
        Load(object);
        ASSERT_NE(Service::Instance(), nullptr) << object;
        Load("");
        // After a load that ended the service, Instance gives null rather than making a new one.
        EXPECT_EQ(Service::Instance() != nullptr, survives) << object;
    }
}

TEST_F(ServiceSingletonTest, ThereIsNoneAfterItsEndOrTheQuitNoticeAndNoneIsMade)
{
    Service::Instance()->Object().DestroyNow();
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_TRUE(scene.Roots().empty());

    // One added by hand takes over after the end of the first, although Instance would not have
    // made it.
    const Service& successor = scene.Create("Successor").AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), &successor);
    Step();
    // The successor is still alive, but after the quit notice Instance no longer hands it out.
    scene.SendQuit();
    EXPECT_EQ(Service::Instance(), nullptr);
}

TEST_F(ServiceSingletonTest, ASelfRegisteringOneOutlivesLoadsAndDuplicates)
{
    const Registered& first = scene.Create("First").AddComponent<Registered>();
    scene.Create("Second").AddComponent<Registered>();
    // The duplicate is gone as soon as it is added, without a frame in between.
    EXPECT_EQ(scene.FindObject("Second"), nullptr);
    Load("");
    ASSERT_EQ(Registered::Instance.Get(), &first);
    first.Object().DestroyNow();
    EXPECT_FALSE(Registered::Instance);
}

TEST_F(ServiceSingletonTest, APlainObjectThatAnyoneCouldMakeIsRefused)
{
    ASSERT_NE(Guarded::Instance(), nullptr);
    EXPECT_EQ(Guarded::Instance(), Guarded::Instance());
    EXPECT_THAT(Unguarded::Instance, testing::ThrowsMessage<std::logic_error>(
                                         testing::StartsWith("Unguarded has at least one accesible ctor")));
}

} // namespace service_test
