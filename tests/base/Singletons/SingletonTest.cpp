/*
 * Pins down how the singleton bases find, create, register and release their instance. Small
 * types, one for each base, are added to a scene, duplicated, hidden, destroyed or carried through
 * a scene load, and Instance and IsValid are asked what is left. The registration is shared by a
 * whole type, so what happens to one object can change the answer for another.
 */
#include "base/Singletons/Singleton.h"

#include "base/Singletons/MonoSingletonWithCreate.h"
#include "support/engine/SceneTest.h"

using namespace engine;

namespace singleton_test
{

// Its members cover the kinds that destruction treats differently: text, collections, a shared
// pointer and a handle are let go, while the number stays.
struct Manager : MonoSingleton<Manager>
{
    int Count = 3;
    std::string Label = "held";
    std::vector<int> Owned{1, 2};
    std::shared_ptr<std::vector<int>> Shared;
    Handle<SceneObject> Target;

    BOOST_DESCRIBE_CLASS(Manager, (), (Count, Label, Owned, Shared, Target), (), ())
};

struct Lasting : MonoSingletonDontDestory<Lasting>
{
};

struct OnDemand : MonoSingletonWithCreate<OnDemand>
{
    int Loads = 0;

    // Called when Instance makes the object itself, not when the component is added by hand, so
    // the count tells the two apart.
    void LoadPrefab() override { ++Loads; }
};

struct LastingOnDemand : MonoSingletonWithCreateDontDestory<LastingOnDemand>
{
};

struct Plain : Singleton<Plain>
{
    int Count = 0;
};

struct Owned : SingletonDontCreate<Owned>
{
};

class SingletonTest : public SceneTest
{
protected:
    template <class T>
    Handle<T> Add()
    {
        // Each call makes an object of its own, so a second call for the same type yields a
        // duplicate.
        return &scene.Create("Holder").AddComponent<T>();
    }
};

TEST_F(SingletonTest, AManagerIsFoundOnceItIsActiveAndNeverCreated)
{
    EXPECT_FALSE(Manager::IsValid());
    EXPECT_TRUE(scene.Roots().empty());

    SceneObject& holder = scene.Create("Holder");
    holder.SetActive(false);
    const Manager& manager = holder.AddComponent<Manager>();
    // Asking while the holder is inactive finds nothing, and that miss must not be remembered once
    // the holder is shown.
    EXPECT_FALSE(Manager::Instance());
    holder.SetActive(true);
    EXPECT_EQ(Manager::Instance().Get(), &manager);
}

TEST_F(SingletonTest, ADuplicateLivesUnregisteredAndItsEndClearsTheRegistration)
{
    const Handle<Manager> first = Add<Manager>();
    const Handle<Manager> duplicate = Add<Manager>();
    // Hidden, the first can be reached only for as long as it is registered.
    first->Object().SetActive(false);
    EXPECT_EQ(Manager::Instance(), first);

    duplicate->Object().DestroyNow();
    // With the registration gone, a search does not reach the hidden first manager. Shown again,
    // it is found.
    EXPECT_FALSE(Manager::IsValid());
    first->Object().SetActive(true);
    EXPECT_EQ(Manager::Instance(), first);
}

TEST_F(SingletonTest, ADestroyedManagerLetsGoOfAllButItsNumbers)
{
    const auto shared = std::make_shared<std::vector<int>>(5);
    Manager& manager = *Add<Manager>();
    manager.Shared = shared;
    manager.Target = &scene.Create("Target");
    manager.Object().DestroyNow();

    // The collection itself is emptied, although the test still holds it; dropping the manager's
    // pointer alone would leave five elements here.
    EXPECT_TRUE(shared->empty());
    EXPECT_FALSE(manager.Shared);
    EXPECT_FALSE(manager.Target);
    EXPECT_TRUE(manager.Owned.empty());
    EXPECT_EQ(manager.Label, "");
    EXPECT_EQ(manager.Count, 3);
}

TEST_F(SingletonTest, OnlyTheRegisteredLastingManagerSurvivesASceneLoad)
{
    const Handle<Manager> passing = Add<Manager>();
    const Handle<Lasting> lasting = Add<Lasting>();
    const Handle<Lasting> duplicate = Add<Lasting>();
    // The load replaces the scene, so objects that do not outlast it are destroyed and their
    // handles turn false. The duplicate goes too, although its type is a lasting one.
    Load("");
    EXPECT_FALSE(passing);
    EXPECT_FALSE(duplicate);
    ASSERT_TRUE(lasting);
    EXPECT_EQ(Lasting::Instance(), lasting);
}

TEST_F(SingletonTest, ACreatingManagerMakesItsObjectOnceAndAskingMakesNone)
{
    EXPECT_FALSE(OnDemand::IsValid());
    EXPECT_TRUE(scene.Roots().empty());
    EXPECT_EQ(OnDemand::Instance()->Object().Name, "Singleton of singleton_test.OnDemand");
    EXPECT_EQ(OnDemand::Instance()->Loads, 1);
    EXPECT_TRUE(OnDemand::IsValid());

    OnDemand::Instance()->Object().DestroyNow();
    Add<OnDemand>();
    // The component added by hand is picked up as the instance. A newly created one would show a
    // load count of 1.
    EXPECT_EQ(OnDemand::Instance()->Loads, 0);
}

TEST_F(SingletonTest, ALastingCreatingManagerIsNoLongerValidAfterTheQuitNotice)
{
    const Handle<LastingOnDemand> manager = LastingOnDemand::Instance();
    Load("");
    Step();
    EXPECT_TRUE(LastingOnDemand::IsValid());
    scene.SendQuit();
    // The quit notice leaves the manager in place and Instance still returns it, so code that runs
    // during shutdown has to ask IsValid.
    EXPECT_EQ(LastingOnDemand::Instance(), manager);
    EXPECT_TRUE(LastingOnDemand::IsQuit());
    EXPECT_FALSE(LastingOnDemand::IsValid());
}

TEST_F(SingletonTest, APlainObjectLastsUntilItIsCleared)
{
    Plain::Instance()->Count = 4;
    EXPECT_EQ(Plain::Instance()->Count, 4);
    Plain::Instance()->Clear();
    EXPECT_FALSE(Plain::IsValid());
    EXPECT_EQ(Plain::Instance()->Count, 0);

    EXPECT_EQ(Owned::Instance(), nullptr);
    {
        Owned first;
        const Owned second;
        EXPECT_EQ(Owned::Instance(), &first);
        // Registration happens at construction, so clearing the first does not promote the second,
        // which is still alive. The third finds the place free and takes it.
        first.Clear();
        EXPECT_FALSE(Owned::IsValid());
        const Owned third;
        EXPECT_EQ(Owned::Instance(), &third);
    }
    EXPECT_FALSE(Owned::IsValid());
}

} // namespace singleton_test
