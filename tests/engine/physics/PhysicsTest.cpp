/*
 * Drives trigger events and ray casts through small scenes written as JSON. The trigger tests
 * place a squad along z, call Physics::SendTriggerEvents and read the log of the zone's Doorbell.
 * What a round reports depends on the overlaps left by the round before, so the order of calls
 * within a test matters.
 */
#include "engine/physics/Physics.h"
#include "engine/navigation/NavigationMover.h"
#include "support/engine/SceneTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// Logs what enters and leaves.
class Doorbell final : public Behaviour
{
public:
    std::vector<std::string> Heard;
    std::function<void()> OnRing = [] {};

    void OnTriggerEnter(SceneObject& other) override
    {
        // The entry is logged before OnRing runs, because OnRing may destroy the object this
        // Doorbell sits on.
        Heard.push_back("enter " + other.Name);
        OnRing();
    }

    void OnTriggerExit(SceneObject& other) override { Heard.push_back("exit " + other.Name); }
};

class SceneTriggerTest : public SceneTest
{
protected:
    SceneTriggerTest()
    {
        types.Add<BoxCollider, SphereCollider, CapsuleCollider, NavigationMover, Doorbell>();
        // Zone's box is 1 deep and scaled by 2, so it spans z 9 to 11. Untagged stands inside it,
        // and no expected log mentions it.
        Load(R"({"Name": "Zone", "Position": [0, 0, 10], "Scale": 2,
                 "Components": {"BoxCollider": {"Size": [5, 2, 1], "IsTrigger": true}, "Doorbell": {}}},
                {"Name": "Untagged", "Position": [0, 0, 10], "Components": {"BoxCollider": {}}},
                {"Name": "Squad", "Tag": "Group", "Components": {"CapsuleCollider": {}, "NavigationMover": {}},
                 "Children": [{"Name": "Scout", "Tag": "Player", "Position": [0, 0, 1],
                               "Components": {"SphereCollider": {}, "Doorbell": {}}}]})");
        zone = scene.FindObject("Zone");
        squad = scene.FindObject("Squad");
        bell = zone->GetComponent<Doorbell>();
    }

    // Runs one round with the squad at z. The exchange empties the log, so a call returns just the
    // events of its own round.
    std::vector<std::string> HeardWithSquadAt(float z)
    {
        squad->SetPosition({0, 0, z});
        Physics::SendTriggerEvents();
        return std::exchange(bell->Heard, {});
    }

    SceneObject* zone = nullptr;
    SceneObject* squad = nullptr;
    Doorbell* bell = nullptr;
};

TEST_F(SceneTriggerTest, BothSidesHearOfEachTaggedColliderOnceEachWay)
{
    // Scout's sphere reaches 1.5 ahead of Squad: 7.4 puts its tip at 8.9, short of the face at 9,
    // and 7.6 puts it at 9.1. At 11 the sphere begins at 11.5, past the far face, while Squad's
    // capsule stands inside.
    EXPECT_THAT(HeardWithSquadAt(7.4f), IsEmpty());
    EXPECT_THAT(HeardWithSquadAt(7.6f), ElementsAre("enter Scout"));
    EXPECT_THAT(HeardWithSquadAt(7.7f), IsEmpty());
    EXPECT_THAT(HeardWithSquadAt(11), ElementsAre("exit Scout", "enter Squad"));
    EXPECT_THAT(HeardWithSquadAt(20), ElementsAre("exit Squad"));
    EXPECT_THAT(scene.FindObject("Scout")->GetComponent<Doorbell>()->Heard, ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(SceneTriggerTest, DeactivationAndTeleportSendNoExit)
{
    const auto blink = [](SceneObject* object) {
        object->SetActive(false);
        object->SetActive(true);
    };
    const auto teleport = [&] {
        squad->GetComponent<NavigationMover>()->SetEnabled(false);
        squad->SetPosition({});
        squad->GetComponent<NavigationMover>()->SetEnabled(true);
    };
    // The zone has to forget both colliders without an exit; that both enter again on the next
    // pass shows that it did.
    for (const auto& leave : std::vector<std::function<void()>>{[&] { blink(zone); }, [&] { blink(squad); }, teleport})
    {
        EXPECT_THAT(HeardWithSquadAt(10), testing::UnorderedElementsAre("enter Squad", "enter Scout"));
        leave();
        EXPECT_THAT(HeardWithSquadAt(0), IsEmpty());
    }
}

TEST_F(SceneTriggerTest, ATriggerThatDestroysItselfHearsNoMore)
{
    // The zone goes during the first of two due events, so Scout's is dropped. The log is still
    // read from the destroyed bell, which has to last until EndFrame.
    bell->OnRing = [&] { zone->DestroyNow(); };

    EXPECT_THAT(HeardWithSquadAt(10), ElementsAre("enter Squad"));
    scene.EndFrame();
    squad->SetPosition({});
    Physics::SendTriggerEvents();
}

using RayTest = SceneTest;

TEST_F(RayTest, HitsComeNearestFirstFromTheMaskedLayersAndNotFromTriggers)
{
    scene.LayerNames[3] = "Building";
    types.Add<BoxCollider>();
    Load(R"({"Name": "Far", "Layer": "Building", "Position": [0, 0, 9], "Components": {"BoxCollider": {}}},
            {"Name": "Near", "Layer": "Building", "Position": [0, 0, 6], "Components": {"BoxCollider": {}}},
            {"Name": "Car", "Position": [0, 0, 3], "Components": {"BoxCollider": {}}},
            {"Layer": "Building", "Position": [0, 0, 1], "Components": {"BoxCollider": {"IsTrigger": true}}},
            {"Layer": "Building", "Position": [0, 0, 2], "Active": false, "Components": {"BoxCollider": {}}})");
    // The direction is not of unit length, and hit points must still be right: Far's near face is
    // at 9 - 0.5 = 8.5.
    const Ray ray{{}, {0, 0, 2}, 20};

    std::vector<RayHit> hits;
    Physics::CastRayAll(ray, Physics::LayerMask("Building"), hits);

    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].Target->Object().Name, "Near");
    EXPECT_NEAR(hits[1].Point.z, 8.5f, 1e-3f);
    EXPECT_EQ(Physics::CastRay(ray).value().Target->Object().Name, "Car");
    EXPECT_FALSE(Physics::CastRay({{}, WorldForward, 2.4f}));
    EXPECT_FALSE(Physics::CastRay(ray, Physics::LayerMask("Unknown")));
}

} // namespace
