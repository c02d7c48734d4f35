#include "game/scene/CameraRotateEnveter_Horizontal.h"
#include "game/scene/CameraRotateEnveter_Vertical.h"
#include "game/scene/CameraRotateEventer_Disposable.h"
#include "game/scene/GateController.h"
#include "support/game/RunTest.h"

using namespace engine;

namespace
{

class GatesTest : public RunTest
{
protected:
    /// Whether the squad counts as inside the sector after leaving the gate's volume in this direction.
    static bool EntersBy(GateController& gate, Vec3 direction)
    {
        Battlefield::FlowData().IsEnterPlayerInSector = false;
        Squad().Object().SetPosition(gate.Object().Position() + direction);
        gate.OnTriggerExit(Squad().Object());
        return Battlefield::FlowData().IsEnterPlayerInSector;
    }
};

class CameraTriggersTest : public RunTest
{
protected:
    static constexpr float TurnSeconds = 1.5f;

    /// At the origin. It has no volume: the test says when the squad passes.
    template <class Trigger>
    static Trigger& Add()
    {
        return Scene::Get().Create("Trigger").AddComponent<Trigger>();
    }

    /// From -180 to 180.
    static int Heading()
    {
        const Vec3 forward = Squad().Object().Forward();
        return RoundToInt(glm::degrees(std::atan2(forward.x, forward.z)));
    }

    int HeadingAfterLeaving(CameraTrigger& trigger, Vec3 place, float seconds = TurnSeconds + 0.1f)
    {
        Squad().Object().SetPosition(place);
        trigger.OnTriggerExit(Squad().Object());
        game.Run(seconds);
        return Heading();
    }
};

} // namespace

TEST_F(GatesTest, AClosedGateStopsTheSquadAndAnOpenOneSinksAndSeesItThrough)
{
    const GateController& gate = *Flow().SectorGates[1];
    const Vec3 place = gate.Object().Position();
    MoveSquadTo(place - WorldForward * 5.0f);
    game.PushStick({0, 1});
    game.Run(2);
    EXPECT_LT(Squad().Object().Position().z, place.z);

    Flow().SectorSetting(2);
    EXPECT_TRUE(game.RunUntil([] { return Battlefield::FlowData().IsEnterPlayerInSector; }, 3));
    EXPECT_GT(Squad().Object().Position().z, place.z);
    game.Run(0.5f);
    EXPECT_EQ(gate.GateDoor->LocalPosition().y, -7);

    Flow().OnGameInitialize();
    game.Run(0.6f);
    EXPECT_EQ(gate.GateDoor->LocalPosition().y, 0);
}

TEST_F(GatesTest, EachReportsOnlyTheSquadLeavingItOpenOnItsFarSide)
{
    const auto& gates = Flow().SectorGates;
    for (int index = 0; index < std::ssize(gates); ++index)
    {
        const Handle<GateController> gate = gates[index];
        SCOPED_TRACE(gate->Object().Name);
        Flow().SectorSetting(index + 1);
        const Vec3 onward = gate->Object().Forward();
        gate->OnGateSetting(false);
        EXPECT_FALSE(EntersBy(*gate, onward));
        gate->OnGateSetting(true);
        EXPECT_FALSE(EntersBy(*gate, -onward));
        EXPECT_TRUE(EntersBy(*gate, onward));

        Battlefield::FlowData().IsEnterPlayerInSector = false;
        gate->OnTriggerExit(Squad().PlayerUnits[0]->Object());
        EXPECT_FALSE(Battlefield::FlowData().IsEnterPlayerInSector);
    }
}

TEST_F(GatesTest, OnlyTheWayIntoTheSectorBeingPlayedWakesItsBoss)
{
    const auto& gates = Flow().SectorGates;
    for (const int sector : {2, 5, LastSectorLevel})
    {
        Flow().SectorSetting(sector);
        for (int index = 0; index < std::ssize(gates); ++index)
        {
            SCOPED_TRACE(fmt::format("sector {}, {}", sector, gates[index]->Object().Name));
            EXPECT_EQ(EntersBy(*gates[index], gates[index]->Object().Forward()), index == sector - 1);
        }
    }
}

TEST_F(GatesTest, StepsBackOverAGateBehindTheSquadLeaveTheBossWaiting)
{
    Flow().SectorSetting(3);
    const float gate = Flow().SectorGates[1]->Object().Position().z;
    MoveSquadTo(Flow().SectorGates[1]->Object().Position() + WorldForward * 3.0f);
    game.PushStick({0, -1});
    ASSERT_TRUE(game.RunUntil([&] { return Squad().Object().Position().z < gate - 3; }, 2));
    game.PushStick({0, 1});
    ASSERT_TRUE(game.RunUntil([&] { return Squad().Object().Position().z > gate + 3; }, 2));
    EXPECT_FALSE(Battlefield::FlowData().IsEnterPlayerInSector);
}

TEST_F(CameraTriggersTest, TheSideOnWhichTheSquadLeavesPicksTheHeading)
{
    auto& horizontal = Add<CameraRotateEnveter_Horizontal>();
    horizontal.LeftCameraRotate = 10;
    horizontal.RightCameraRotate = 20;
    auto& vertical = Add<CameraRotateEnveter_Vertical>();
    vertical.TopCameraRotate = 30;
    vertical.BottomCameraRotate = 40;
    EXPECT_EQ(HeadingAfterLeaving(horizontal, {-1, 0, 0}), 10);
    EXPECT_EQ(HeadingAfterLeaving(horizontal, {}), 20);
    EXPECT_EQ(HeadingAfterLeaving(vertical, {0, 0, 1}), 30);
    EXPECT_EQ(HeadingAfterLeaving(vertical, {}), 40);

    RunOutOfTime();
    EXPECT_EQ(HeadingAfterLeaving(vertical, {0, 0, 1}), 40);
}

TEST_F(CameraTriggersTest, ATurnTakesTheShorterWayAndEndsWithTheNextTurnOrInTheLobby)
{
    auto& trigger = Add<CameraRotateEnveter_Vertical>();
    trigger.TopCameraRotate = 270;
    trigger.BottomCameraRotate = 45;
    EXPECT_NEAR(HeadingAfterLeaving(trigger, {0, 0, 1}, TurnSeconds / 2), -45, 1);
    EXPECT_NEAR(HeadingAfterLeaving(trigger, {}, TurnSeconds / 3), -15, 1);
    Flow().OnGameInitialize();
    game.Run(TurnSeconds);
    EXPECT_EQ(Heading(), 0);
}

TEST_F(CameraTriggersTest, ARunThatEndedInsideOneDoesNotTurnTheNext)
{
    auto& bend = *Scene::Get().FindFirst<CameraRotateEnveter_Vertical>();
    bend.TopCameraRotate = bend.BottomCameraRotate = 90;
    MoveSquadTo(bend.Object().Position());
    StartOver();
    game.Run(TurnSeconds);
    EXPECT_EQ(Heading(), 0);
}

TEST_F(CameraTriggersTest, OneWithAConditionSwitchesOnceTheRunIsPastItsSector)
{
    auto& comes = Add<CameraRotateEnveter_Horizontal>();
    auto& goes = Add<CameraRotateEnveter_Vertical>();
    comes.IsUseCondition = goes.IsUseCondition = comes.isActiveMode = true;
    comes.SectorNumber = goes.SectorNumber = 2;
    const auto active = [&] { return std::pair(comes.Object().IsActiveSelf(), goes.Object().IsActiveSelf()); };
    StartOver();
    Flow().SectorSetting(2);
    EXPECT_EQ(active(), std::pair(false, true));
    Flow().SectorSetting(3);
    EXPECT_EQ(active(), std::pair(true, false));
    StartOver();
    EXPECT_EQ(active(), std::pair(false, true));
}

TEST_F(CameraTriggersTest, AOneShotTriggerIsArmedByTheSectorAfterItsOwnAndTurnsOnce)
{
    auto& trigger = *Flow().CameraEventerList_Disposable.at(0);
    trigger.SectorNumber = 2;
    trigger.DestCameraRotate = 60;
    trigger.Object().SetPosition({});
    Flow().SectorSetting(2);
    game.Run(0.5f);
    EXPECT_EQ(Heading(), 0);

    Flow().SectorSetting(3);
    game.Run(TurnSeconds + 0.1f);
    EXPECT_EQ(Heading(), 60);
    Flow().SectorSetting(4);
    EXPECT_FALSE(trigger.Object().IsActiveSelf());
}
