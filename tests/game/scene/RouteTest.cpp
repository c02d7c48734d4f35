#include "engine/navigation/NavigationMesh.h"
#include "engine/navigation/NavigationSurface.h"
#include "game/scene/CameraRotateEnveter_Horizontal.h"
#include "game/scene/CameraRotateEnveter_Vertical.h"
#include "game/scene/CameraRotateEventer_Disposable.h"
#include "game/scene/GateController.h"
#include "support/game/RunTest.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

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
    /// The least time from the start of one turn to the start of the next.
    static constexpr float TurnGapSeconds = 3;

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

    int HeadingAfterLeaving(CameraTrigger& trigger, Vec3 place, float seconds = TurnGapSeconds + 0.1f)
    {
        Squad().Object().SetPosition(place);
        trigger.OnTriggerExit(Squad().Object());
        game.Run(seconds);
        return Heading();
    }
};

/// A corner of the route, with a camera line across each of its two streets.
struct Bend
{
    /// The line across the street that comes in.
    std::string_view Approach;
    /// The line across the street that leads on.
    std::string_view Onward;
    /// The one whose gate lies before the approach.
    int Sector;
    float Heading;
    float OnwardHeading;
    /// Whether the way turns right.
    bool IsRight;
};

constexpr std::array Bends{Bend{"ParkApproach", "ParkBend", 3, 0, 90, true},
                           Bend{"DocksApproach", "DocksBend", 5, 90, 0, false},
                           Bend{"RailYardApproach", "RailYardBend", 7, 0, -90, false},
                           Bend{"QuarantineApproach", "QuarantineBend", 9, -90, 0, true}};

/// The way that a heading faces.
Vec3 Along(float heading)
{
    const float yaw = glm::radians(heading);
    return {std::sin(yaw), 0, std::cos(yaw)};
}

/// Walks the city as a player does: the stick points at the farthest place a little way ahead along the shortest way
/// that the squad can walk to straight, so it cuts corners without steering into the posts beside the way, and the
/// thumb stays where it is while the view swings.
class RouteWalkTest : public RunTest
{
protected:
    static constexpr float LookAhead = 10;
    static constexpr float TurnSeconds = 1.5f;
    /// The least time from the start of one turn to the start of the next.
    static constexpr float TurnGapSeconds = 3;

    /// Negative distances lie before the gate.
    static Vec3 PastGate(int sector, float distance)
    {
        const SceneObject& gate = Flow().SectorGates[sector - 1]->Object();
        return gate.Position() + gate.Forward() * distance;
    }

    /// Starts a run at this speed, with time enough for the whole walk, and forgets the turns seen so far.
    void StartRun(int speedLevel)
    {
        constexpr float WholeWalkSeconds = 1000;
        Progress().SetPlayerSpeedLv(speedLevel);
        StartOver();
        Ui().OnAddTimer(WholeWalkSeconds);
        ForgetTurns();
    }

    /// From the heading that the squad has now.
    void ForgetTurns()
    {
        Turns = 0;
        ShortestGap = std::numeric_limits<float>::infinity();
        lastTurn_ = -std::numeric_limits<float>::infinity();
        heading_ = Heading();
        swing_ = 0;
    }

    /// False if the squad does not get there.
    bool WalkTo(Vec3 destination)
    {
        constexpr float Reached = 0.5f;
        constexpr float LimitSeconds = 60;
        std::vector<Vec3> way{Squad().Object().Position()};
        std::ranges::copy(NavigationSurface::ActiveMesh()->FindPath(way.front(), destination), std::back_inserter(way));
        Vec3 before = way.front();
        bool wasToCorner = false;
        for (float seconds = 0; seconds < LimitSeconds; seconds += game.FrameSeconds)
        {
            const Vec3 place = Squad().Object().Position();
            if (glm::length(Flattened(destination - place)) < Reached)
                return true;
            // Stalled, the thumb points at the way's next corner instead; stalled at that, back in sight again.
            const bool stalled = glm::length(Flattened(place - before)) < Squad().Speed * game.FrameSeconds / 2;
            const bool toCorner = stalled && !wasToCorner;
            wasToCorner = toCorner;
            before = place;
            if (swing_ == 0)
                Aim((toCorner ? AlongWay(way, WalkedAlong(way, place), true) : InSight(way, place)) - place);
            game.Step();
            NoteTurns();
        }
        return false;
    }

    int Turns = 0;
    /// Between the starts of two turns.
    float ShortestGap = 0;

    /// Holds the stick, in the view's axes, for so long.
    void Steer(Vec2 stick, float seconds)
    {
        game.PushStick(stick);
        for (float held = 0; held < seconds; held += game.FrameSeconds)
        {
            game.Step();
            NoteTurns();
        }
    }

    /// Pushes the stick straight at the place, whichever way the view turns, and lets go there. False if the squad
    /// does not get there.
    bool WalkStraightTo(Vec3 destination)
    {
        constexpr float LimitSeconds = 10;
        for (float seconds = 0; seconds < LimitSeconds; seconds += game.FrameSeconds)
        {
            const Vec3 way = Flattened(destination - Squad().Object().Position());
            if (glm::length(way) <= Squad().Speed * game.FrameSeconds)
            {
                game.ReleaseStick();
                return true;
            }
            Aim(way);
            game.Step();
            NoteTurns();
        }
        return false;
    }

    /// In degrees, from -180 to 180.
    static float Heading()
    {
        const Vec3 forward = Squad().Object().Forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

private:
    void Aim(Vec3 direction)
    {
        const SceneObject& view = Squad().Object();
        const Vec3 unit = NormalizedOrZero(Flattened(direction));
        game.PushStick({glm::dot(unit, view.Right()), glm::dot(unit, view.Forward())});
    }

    /// A turn starts when the heading begins to change, or changes the way in which it swings.
    void NoteTurns()
    {
        constexpr float StillDegrees = 1e-3f;
        clock_ += game.FrameSeconds;
        const float heading = Heading();
        const float swing = std::remainder(heading - heading_, 360.0f);
        heading_ = heading;
        if (std::abs(swing) < StillDegrees)
        {
            swing_ = 0;
            return;
        }
        if (swing_ == 0 || std::signbit(swing) != std::signbit(swing_))
        {
            ++Turns;
            ShortestGap = std::min(ShortestGap, clock_ - lastTurn_);
            lastTurn_ = clock_;
        }
        swing_ = swing;
    }

    /// The farthest point up to LookAhead along the way to which the squad can walk straight: a player steers round a
    /// post on the way rather than into it.
    static Vec3 InSight(const std::vector<Vec3>& way, Vec3 place)
    {
        constexpr float Nearer = 1;
        const float walked = WalkedAlong(way, place);
        for (float ahead = LookAhead; ahead > Nearer; ahead -= Nearer)
            if (const Vec3 target = AlongWay(way, walked + ahead, false); IsStraight(place, target))
                return target;
        return AlongWay(way, walked + Nearer, false);
    }

    /// Whether the whole line lies on the mesh.
    static bool IsStraight(Vec3 from, Vec3 to)
    {
        constexpr float Spacing = 0.25f;
        constexpr float OnMesh = 0.05f;
        const NavigationMesh& mesh = *NavigationSurface::ActiveMesh();
        const int samples = FloorToInt(glm::length(Flattened(to - from)) / Spacing) + 1;
        for (int sample = 1; sample <= samples; ++sample)
        {
            const Vec3 point = glm::mix(from, to, static_cast<float>(sample) / static_cast<float>(samples));
            const std::optional<Vec3> nearest = mesh.ClosestPoint(point);
            if (!nearest || glm::length(Flattened(*nearest - point)) > OnMesh)
                return false;
        }
        return true;
    }

    /// How far along the way the point nearest to `place` lies.
    static float WalkedAlong(const std::vector<Vec3>& way, Vec3 place)
    {
        float nearest = std::numeric_limits<float>::infinity();
        float walked = 0;
        float start = 0;
        for (std::size_t i = 1; i < way.size(); ++i)
        {
            const Vec3 leg = Flattened(way[i] - way[i - 1]);
            const float length = glm::length(leg);
            const float share =
                length > 0 ? std::clamp(glm::dot(Flattened(place - way[i - 1]), leg) / (length * length), 0.0f, 1.0f)
                           : 0;
            if (const float gap = glm::length(Flattened(way[i - 1] + leg * share - place)); gap < nearest)
            {
                nearest = gap;
                walked = start + share * length;
            }
            start += length;
        }
        return walked;
    }

    /// The point that far along the way, or with `toCorner` the next corner after it.
    static Vec3 AlongWay(const std::vector<Vec3>& way, float distance, bool toCorner)
    {
        constexpr float PastCorner = 0.5f;
        for (std::size_t i = 1; i < way.size(); ++i)
        {
            const float length = glm::length(Flattened(way[i] - way[i - 1]));
            if (toCorner ? distance + PastCorner < length : distance <= length)
                return toCorner ? way[i] : way[i - 1] + (way[i] - way[i - 1]) * (distance / length);
            distance -= length;
        }
        return way.back();
    }

    float clock_ = 0;
    float lastTurn_ = 0;
    float heading_ = 0;
    float swing_ = 0;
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

TEST_F(CameraTriggersTest, ATurnTakesTheShorterWayAndEndsInTheLobby)
{
    auto& trigger = Add<CameraRotateEnveter_Vertical>();
    trigger.TopCameraRotate = 270;
    EXPECT_NEAR(HeadingAfterLeaving(trigger, {0, 0, 1}, TurnSeconds / 2), -45, 1);
    Flow().OnGameInitialize();
    game.Run(TurnSeconds);
    EXPECT_EQ(Heading(), 0);
}

TEST_F(CameraTriggersTest, ATurnAskedForWithinThreeSecondsOfTheLastWaitsForThemAndTheLatestAskWins)
{
    auto& east = Add<CameraRotateEnveter_Horizontal>();
    east.LeftCameraRotate = east.RightCameraRotate = 90;
    auto& north = Add<CameraRotateEnveter_Vertical>();
    auto& west = Add<CameraRotateEnveter_Vertical>();
    west.TopCameraRotate = west.BottomCameraRotate = -90;
    // The first turn is not held back.
    EXPECT_NEAR(HeadingAfterLeaving(east, {}, TurnSeconds / 2), 45, 1);
    game.Run(TurnSeconds / 2 + 0.5f);
    // Two seconds after the turn to the east began, the turn to the north waits one more.
    EXPECT_EQ(HeadingAfterLeaving(north, {}, 0.9f), 90);
    EXPECT_NEAR(HeadingAfterLeaving(north, {}, 0.1f + TurnSeconds / 2), 45, 2);
    game.Run(TurnSeconds / 2);
    EXPECT_EQ(Heading(), 0);

    // Asked for the west and then the east while waiting: the east is taken, three seconds after the north began.
    EXPECT_EQ(HeadingAfterLeaving(west, {}, 0.5f), 0);
    EXPECT_EQ(HeadingAfterLeaving(east, {}, 0.9f), 0);
    game.Run(0.1f + TurnSeconds / 2);
    EXPECT_NEAR(Heading(), 45, 2);
    game.Run(TurnSeconds / 2);
    EXPECT_EQ(Heading(), 90);

    // Asked for the north and then the east, where the view already heads: the north is called off.
    EXPECT_EQ(HeadingAfterLeaving(north, {}, 0.5f), 90);
    EXPECT_EQ(HeadingAfterLeaving(east, {}, TurnGapSeconds), 90);
    // Long after, a turn begins at once.
    EXPECT_NEAR(HeadingAfterLeaving(north, {}, TurnSeconds / 2), 45, 2);
}

TEST_F(CameraTriggersTest, AWaitingTurnWaitsInGameTimeAndIsDroppedWhenTheRunEnds)
{
    auto& east = Add<CameraRotateEnveter_Horizontal>();
    east.LeftCameraRotate = east.RightCameraRotate = 90;
    auto& north = Add<CameraRotateEnveter_Vertical>();
    EXPECT_EQ(HeadingAfterLeaving(east, {}, 2), 90);
    Squad().Object().SetPosition({});
    north.OnTriggerExit(Squad().Object());
    FreezeGame();
    game.Run(5);
    ThawGame();
    EXPECT_EQ(Heading(), 90);
    game.Run(1 + TurnSeconds + 0.1f);
    EXPECT_EQ(Heading(), 0);

    EXPECT_EQ(HeadingAfterLeaving(east, {}, 1), 0);
    RunOutOfTime();
    game.Run(TurnGapSeconds + TurnSeconds);
    EXPECT_EQ(Heading(), 0);
}

TEST_F(CameraTriggersTest, ATurnThatHasLeftItsWaitWhenTheRunEndsIsMadeToTheEnd)
{
    auto& east = Add<CameraRotateEnveter_Horizontal>();
    east.LeftCameraRotate = east.RightCameraRotate = 90;
    auto& north = Add<CameraRotateEnveter_Vertical>();
    EXPECT_EQ(HeadingAfterLeaving(east, {}, 2), 90);
    // Waits one second, then swings half way.
    EXPECT_NEAR(HeadingAfterLeaving(north, {}, 1 + TurnSeconds / 2), 45, 2);
    RunOutOfTime();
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

TEST_F(RouteWalkTest, EachBendTurnsTheViewOnceAndNeverTwiceWithinThreeSecondsEitherWay)
{
    constexpr float FewestSeconds = 3;
    // Five each way: the four bends, and the stadium's slanted view.
    constexpr int TurnsThereAndBack = 10;
    const int fastest = Tables().UpgradeSpeedDictionary.Count();
    for (const int speedLevel : {1, fastest})
    {
        SCOPED_TRACE(fmt::format("speed level {}", speedLevel));
        StartRun(speedLevel);
        for (int sector = 2; sector <= LastSectorLevel; ++sector)
        {
            Flow().SectorSetting(sector);
            ASSERT_TRUE(WalkTo(PastGate(sector, 3))) << "on the way into sector " << sector;
        }
        ASSERT_TRUE(WalkTo(PastGate(LastSectorLevel, 40)));
        for (int sector = LastSectorLevel; sector >= 1; --sector)
            ASSERT_TRUE(WalkTo(PastGate(sector, -3))) << "on the way back out of sector " << sector;

        EXPECT_EQ(Turns, TurnsThereAndBack);
        EXPECT_GE(ShortestGap, FewestSeconds);
    }
}

TEST_F(RouteWalkTest, ASquadSteeredRoundEachBendANewWayEveryFewSecondsTurnsTheViewNoOftenerAndEndsFacingOnward)
{
    constexpr float FewestSeconds = 3;
    constexpr float OnwardPastBend = 12;
    // As a player swings round the plaza at a corner, in the view's axes with x towards the bend: into the bend, back,
    // and into it again.
    const float diagonal = std::sqrt(0.5f);
    const Vec2 toward(1, 0);
    const Vec2 back(0, -1);
    const Vec2 towardAndBack(diagonal, -diagonal);
    const Vec2 awayAndBack(-diagonal, -diagonal);
    const std::array<std::array<Vec2, 3>, 4> swings{{{toward, back, toward},
                                                     {toward, back, towardAndBack},
                                                     {toward, awayAndBack, toward},
                                                     {towardAndBack, back, toward}}};
    int mostTurns = 0;
    for (const Bend& bend : Bends)
    {
        const Vec3 onwardWay = Along(bend.OnwardHeading);
        const Vec3 onwardLine = Scene::Get().FindObject(bend.Onward)->Position();
        const Vec3 approachLine = Scene::Get().FindObject(bend.Approach)->Position();
        const float side = bend.IsRight ? 1 : -1;
        for (const auto& [beforeCorner, aside] : {std::pair(3.0f, 0.0f), std::pair(3.0f, 4.0f), std::pair(7.0f, 4.0f)})
            for (const float hold : {1.5f, 2.0f})
                for (std::size_t swing = 0; swing < swings.size(); ++swing)
                {
                    SCOPED_TRACE(fmt::format("{}, {} before the corner and {} aside, swing {} held {} s each",
                                             bend.Approach, beforeCorner, aside, swing, hold));
                    StartRun(1);
                    Flow().SectorSetting(bend.Sector);
                    Squad().Object().SetEulerAngles({0, bend.Heading, 0});
                    const Vec3 forward = Squad().Object().Forward();
                    const Vec3 corner = approachLine + forward * glm::dot(onwardLine - approachLine, forward);
                    MoveSquadTo(corner - forward * beforeCorner + Squad().Object().Right() * (side * aside));
                    ForgetTurns();
                    for (const Vec2& stick : swings[swing])
                        Steer({stick.x * side, stick.y}, hold);
                    mostTurns = std::max(mostTurns, Turns);
                    // Then on round the bend, and still until every turn asked for has been made.
                    ASSERT_TRUE(WalkTo(onwardLine + onwardWay * OnwardPastBend));
                    Steer({}, FewestSeconds + TurnSeconds);
                    // To the frame.
                    EXPECT_GE(ShortestGap, FewestSeconds - game.FrameSeconds / 2);
                    EXPECT_NEAR(Heading(), bend.OnwardHeading, 0.5f);
                }
    }
    EXPECT_GE(mostTurns, 2) << "the swings never took the squad to and fro across a bend";
}

TEST_F(RouteWalkTest, ASquadThatStepsIntoALineOfABendAndBacksOutKeepsItsViewAndOneThatWalksThroughFacesTheStreetBeyond)
{
    // A line is 4 deep and the squad 1 wide, so it is out of the line beyond 2.5 from its middle.
    constexpr float Outside = 3.5f;
    // From the line's middle, negative towards the side that the squad comes from: just in, half way, all but through.
    constexpr std::array Depths{-1.5f, 0.0f, 1.5f};
    struct Line
    {
        std::string_view Name;
        /// The heading along which the way crosses it.
        float Across;
        /// The view's heading on the side that the way comes from, and on the other.
        float Near, Far;
    };
    for (const Bend& bend : Bends)
        for (const Line& line : {Line{bend.Approach, bend.Heading, bend.Heading, bend.Heading},
                                 Line{bend.Onward, bend.OnwardHeading, bend.Heading, bend.OnwardHeading}})
            // -1 on the near side, 1 on the far.
            for (const float side : {-1.0f, 1.0f})
            {
                const Vec3 middle = Scene::Get().FindObject(line.Name)->Position();
                const Vec3 onward = Along(line.Across);
                const float held = side < 0 ? line.Near : line.Far;
                const auto standBeside = [&] {
                    StartRun(1);
                    Flow().SectorSetting(bend.Sector);
                    Squad().Object().SetEulerAngles({0, held, 0});
                    MoveSquadTo(middle + onward * (Outside * side));
                    ForgetTurns();
                };
                const std::string_view from = side < 0 ? "near" : "far";
                for (const float depth : Depths)
                {
                    SCOPED_TRACE(fmt::format("{}, in to {} and back out by the {} side", line.Name, depth, from));
                    standBeside();
                    ASSERT_TRUE(WalkStraightTo(middle - onward * (depth * side)));
                    ASSERT_TRUE(WalkStraightTo(middle + onward * (Outside * side)));
                    Steer({}, TurnGapSeconds + TurnSeconds);
                    EXPECT_EQ(Turns, 0);
                    EXPECT_NEAR(Heading(), held, 0.5f);
                }
                SCOPED_TRACE(fmt::format("{}, through from the {} side", line.Name, from));
                standBeside();
                ASSERT_TRUE(WalkStraightTo(middle - onward * (Outside * side)));
                Steer({}, TurnGapSeconds + TurnSeconds);
                const float beyond = side < 0 ? line.Far : line.Near;
                EXPECT_EQ(Turns, held == beyond ? 0 : 1);
                EXPECT_NEAR(Heading(), beyond, 0.5f);
            }
}
