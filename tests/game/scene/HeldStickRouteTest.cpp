#include "engine/navigation/NavigationMesh.h"
#include "engine/navigation/NavigationSurface.h"
#include "game/scene/GateController.h"
#include "support/game/RunTest.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>
#include <optional>

using namespace engine;

namespace
{

/// Walks the city as a thumb holds the stick: in one of eight directions, the nearest to the way ahead, kept until
/// another is nearer, and not steered round what stands in the way. Stopped square at a wall, it moves a notch
/// towards the way, as a player's does; a pocket is a place that holds the squad even so.
class HeldStickRouteTest : public RunTest
{
protected:
    /// So long without getting a stride further is a pocket.
    static constexpr float StuckSeconds = 2;
    /// After so long standing, the thumb tries the next notch.
    static constexpr float NotchSeconds = 0.5f;

    static Vec3 PastGate(int sector, float distance)
    {
        const SceneObject& gate = Flow().SectorGates[sector - 1]->Object();
        return gate.Position() + gate.Forward() * distance;
    }

    /// Holds the stick so, in the view's axes, for so long, lets go, and says where the squad ended.
    Vec3 Hold(Vec2 stick, float seconds)
    {
        game.PushStick(stick);
        game.Run(seconds);
        game.ReleaseStick();
        return Squad().Object().Position();
    }

    /// A squad of four at `place` in a run of `sector`, the view turned to `heading` degrees.
    void StandIn(int sector, float heading, Vec3 place)
    {
        StartOver(4);
        Flow().SectorSetting(sector);
        Squad().Object().SetEulerAngles({0, heading, 0});
        MoveSquadTo(place);
    }

    /// A squad of four in the park's sector at `place`, the view looking east into the park.
    void StandInThePark(Vec3 place)
    {
        constexpr float ParkHeading = 90;
        StandIn(3, ParkHeading, place);
    }

    /// False, with the place in `StuckAt`, if the squad stands still for StuckSeconds on the way there.
    bool WalkTo(Vec3 destination, float lookAhead)
    {
        constexpr float Reached = 1.5f;
        constexpr float LimitSeconds = 90;
        Vec3 lastProgress = Squad().Object().Position();
        float still = 0;
        for (float seconds = 0; seconds < LimitSeconds; seconds += game.FrameSeconds)
        {
            const Vec3 place = Squad().Object().Position();
            if (glm::length(Flattened(destination - place)) < Reached)
                return true;
            if (glm::length(Flattened(place - lastProgress)) > Squad().Speed * NotchSeconds / 4)
            {
                lastProgress = place;
                still = 0;
                notched_.reset();
            }
            if ((still += game.FrameSeconds) > StuckSeconds)
            {
                StuckAt = place;
                return false;
            }
            Aim(Ahead(place, destination, lookAhead) - place, still > NotchSeconds);
            game.Step();
        }
        StuckAt = Squad().Object().Position();
        return false;
    }

    Vec3 StuckAt;

private:
    /// The point so far along the shortest way.
    static Vec3 Ahead(Vec3 place, Vec3 destination, float distance)
    {
        const std::vector<Vec3> way = NavigationSurface::ActiveMesh()->FindPath(place, destination);
        for (std::size_t i = 1; i < way.size(); ++i)
        {
            const float length = glm::length(Flattened(way[i] - way[i - 1]));
            if (distance <= length)
                return way[i - 1] + (way[i] - way[i - 1]) * (distance / length);
            distance -= length;
        }
        return destination;
    }

    /// Snapped to an eighth of a turn in the view's axes, or with `isStopped` to the one after it towards the way. A
    /// thumb keeps its notch until the way is well past the line half-way to the next one, and does not rock between
    /// two while the way runs near that line.
    void Aim(Vec3 direction, bool isStopped)
    {
        constexpr float Eighth = std::numbers::pi_v<float> / 4;
        // In eighths, beyond the half-way line.
        constexpr float KeptFurther = 0.25f;
        const SceneObject& view = Squad().Object();
        const Vec2 stick(glm::dot(direction, view.Right()), glm::dot(direction, view.Forward()));
        if (stick == Vec2())
            return;
        const float exact = std::atan2(stick.y, stick.x) / Eighth;
        float notch = std::round(exact);
        if (kept_)
        {
            const float off = exact - *kept_;
            if (std::abs(off - 8 * std::round(off / 8)) < 0.5f + KeptFurther)
                notch = *kept_;
        }
        kept_ = notch;
        if (isStopped && !notched_)
        {
            const float off = exact - notch;
            const float next = notch + (off - 8 * std::round(off / 8) > 0 ? 1.0f : -1.0f);
            notched_ = Vec2(std::cos(next * Eighth), std::sin(next * Eighth));
        }
        const Vec2 held = notched_.value_or(Vec2(std::cos(notch * Eighth), std::sin(notch * Eighth)));
        if (held != held_)
            game.PushStick(held_ = held);
    }

    Vec2 held_;
    /// In eighths from the view's right, the notch that the way is nearest, as the thumb judges it.
    std::optional<float> kept_;
    /// Kept from the stop until the squad gets on.
    std::optional<Vec2> notched_;
};

TEST_F(HeldStickRouteTest, TheWholeSquadWalksTheRouteThereAndBackWithTheStickHeldAlongTheWayNeverStoppingAtAPost)
{
    StartOver(4);
    Ui().OnAddTimer(2000);
    for (const float lookAhead : {3.0f, 6.0f, 12.0f})
    {
        SCOPED_TRACE(fmt::format("looking {} ahead", lookAhead));
        MoveSquadTo(Flow().StartPoint->Position());
        for (int sector = 2; sector <= LastSectorLevel; ++sector)
        {
            Flow().SectorSetting(sector);
            ASSERT_TRUE(WalkTo(PastGate(sector, 3), lookAhead))
                << fmt::format("into sector {}: stuck at ({:.1f}, {:.1f})", sector, StuckAt.x, StuckAt.z);
        }
        for (int sector = LastSectorLevel; sector >= 2; --sector)
            ASSERT_TRUE(WalkTo(PastGate(sector, -3), lookAhead))
                << fmt::format("out of sector {}: stuck at ({:.1f}, {:.1f})", sector, StuckAt.x, StuckAt.z);
    }
}

} // namespace

TEST_F(HeldStickRouteTest, TheSquadHeldOnIntoTheParkGetsPastTheLanternAtTheEndOfTheHedge)
{
    constexpr Vec3 Lantern{13.5f, 0, 136.5f};
    // The bench beyond it reaches from z = 135.9 to 137.1, and its west side at x = 18.5 is a wall.
    constexpr float BenchWestSide = 18.5f;
    constexpr float ParkHeading = 90;
    StartOver(4);
    Flow().SectorSetting(3);
    // From the side of the passage to beyond the lantern's far side.
    for (const float z : {133.5f, 134.5f, 135.5f, 136.5f, 137.5f, 138.5f})
    {
        SCOPED_TRACE(z);
        Squad().Object().SetEulerAngles({0, ParkHeading, 0});
        MoveSquadTo({4, 0, z});
        EXPECT_GT(Hold({0, 1}, 4).x, std::min(Lantern.x + 4, BenchWestSide - NavigationMesh::WallMargin - 0.2f));
    }
}

TEST_F(HeldStickRouteTest, TheSquadHeldBackAlongTheLawnBelowTheParkBenchLeavesItByThePassage)
{
    // The lawn runs east from the hedge at the park's corner, below the bench; the passage leaves west past the
    // lantern at x = 13.5, north of the hedge's end at z = 133.5. The view looks east, into the park.
    constexpr float LanternX = 13.5f;
    constexpr float HedgeEastSide = 15;
    // Beside the bench, held straight back, it passes the hedge's end.
    StandInThePark({24, 0, 133.3f});
    EXPECT_LT(Hold({0, -1}, 4.5f).x, LanternX);
    // Across the lawn, held straight back, it stops square at the hedge; a notch towards the passage takes it out.
    for (const float z : {129.0f, 131.0f})
    {
        SCOPED_TRACE(z);
        StandInThePark({24, 0, z});
        EXPECT_GT(Hold({0, -1}, 4.5f).x, HedgeEastSide);
        StandInThePark({24, 0, z});
        EXPECT_LT(Hold({-std::sqrt(0.5f), -std::sqrt(0.5f)}, 4.5f).x, LanternX);
    }
}

TEST_F(HeldStickRouteTest, TheSquadHeldRightOrDownRightJustPastTheParkBendIsNotCaughtBetweenAHedgeAndALantern)
{
    // The view turns to look east, into the park, at x = 12 in the passage, which runs from z = 132 to 150 between
    // two short hedges; the lawn below the bench opens south of the passage beyond x = 15.
    constexpr Vec3 PastTheBend{14, 0, 0};
    constexpr float LawnSide = 15.5f;
    // Held right, the squad walks south down the passage, round the end of its hedge and on to the lawn, as far as
    // the lawn's south side, which it meets square on.
    for (const float z : {136.0f, 141.0f, 147.0f})
    {
        SCOPED_TRACE(fmt::format("right from z = {}", z));
        StandInThePark(PastTheBend + Vec3(0, 0, z));
        EXPECT_GT(Hold({1, 0}, 6).x, LawnSide);
    }
    // Held down-right beside either hedge, it walks off back towards the high street.
    for (const float z : {134.0f, 149.0f})
    {
        SCOPED_TRACE(fmt::format("down-right from z = {}", z));
        const Vec3 start = PastTheBend + Vec3(0, 0, z);
        StandInThePark(start);
        EXPECT_GT(glm::distance(Hold({std::sqrt(0.5f), -std::sqrt(0.5f)}, 3), start), 4);
    }
}

TEST_F(HeldStickRouteTest, TheSquadHeldDownPastTheLanternAtTheCornerOfTheParkFlowerBedLeavesItBehind)
{
    // The flower bed stands from x = 45.8 to 50.2 and from z = 147.7 to 152.3, and the lantern at (49.5, 147) by its
    // corner; the view looks east, into the park.
    constexpr float FlowerBedWestSide = 45.8f;
    // With the lantern among the soldiers as the squad comes up to it.
    for (const float z : {146.4f, 146.8f, 147.2f})
    {
        SCOPED_TRACE(z);
        StandInThePark({52.5f, 0, z});
        EXPECT_LT(Hold({0, -1}, 4).x, FlowerBedWestSide);
    }
}

TEST_F(HeldStickRouteTest, TheSquadHeldUpLeftAlongTheQuarantineSquareTurnsIntoTheStreetNorth)
{
    // The street leaves the square's north side, at z = 298.8, west of x = 5; the view looks west.
    constexpr float StreetSide = 5;
    constexpr float SquareSide = 298.8f;
    constexpr float QuarantineHeading = -90;
    // Along the square's north side, nearer and nearer the corner. The view turns as the squad goes round it.
    for (const float x : {14.0f, 11.0f, 8.0f})
    {
        SCOPED_TRACE(x);
        StandIn(9, QuarantineHeading, {x, 0, 296});
        const Vec3 end = Hold({std::sqrt(0.5f), std::sqrt(0.5f)}, 3);
        EXPECT_LT(end.x, StreetSide);
        EXPECT_GT(end.z, SquareSide);
    }
}

TEST_F(HeldStickRouteTest, TheSquadHeldUpLeftAlongTheRailYardsWestSideTurnsIntoTheStreetWest)
{
    // The street leaves the yard's west side, at x = 138, north of z = 281; the view looks north.
    constexpr float YardSide = 138;
    constexpr float StreetSide = 281;
    // Along the yard's west side, nearer and nearer the corner.
    for (const float z : {274.0f, 276.0f, 279.0f})
    {
        SCOPED_TRACE(z);
        StandIn(7, 0, {140, 0, z});
        const Vec3 end = Hold({-std::sqrt(0.5f), std::sqrt(0.5f)}, 2.5f);
        EXPECT_LT(end.x, YardSide);
        EXPECT_GT(end.z, StreetSide);
    }
}

TEST_F(HeldStickRouteTest, TheSquadHeldAlongTheMarketObelisksSouthSideSlipsPastTheCornerThatItsFlankMeets)
{
    // The obelisk stands from x = 93.5 to 98.5 and from z = 138.5 to 143.5; the view looks east, back along the way.
    constexpr float ObeliskWestSide = 93.5f;
    constexpr float MarketHeading = 90;
    // With the middle south of the obelisk's side, so that only the north flank meets the east side.
    for (const float z : {137.0f, 137.3f, 137.8f})
    {
        SCOPED_TRACE(z);
        StandIn(4, MarketHeading, {103, 0, z});
        EXPECT_LT(Hold({0, -1}, 3).x, ObeliskWestSide);
    }
    // With the middle on the side's line, it meets the east side square on, and stops there.
    StandIn(4, MarketHeading, {103, 0, 138.5f});
    EXPECT_GT(Hold({0, -1}, 3).x, 98.5f);
}
