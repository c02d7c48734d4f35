#include "engine/navigation/NavigationMover.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationBake.h"
#include "engine/navigation/NavigationSurface.h"
#include "support/engine/SceneTest.h"
#include "support/engine/Yards.h"

#include <fmt/core.h>

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

/// Along the wall at z = 10, in the three seconds after a second of pushing from 4 before it at `angle` degrees off
/// square, from the south or the north.
struct WallPush
{
    float X = 0;
    float Angle = 0;
    bool IsFromNorth = false;

    Vec3 Start() const { return {X, 0, IsFromNorth ? 14.0f : 6.0f}; }
    Vec3 Direction() const
    {
        const float turn = glm::radians(Angle);
        return {std::sin(turn), 0, IsFromNorth ? -std::cos(turn) : std::cos(turn)};
    }
    /// Where its middle would meet the wall if nothing turned it: the gate's side ends at x = 4.
    float XAtWall() const { return X + std::tan(glm::radians(Angle)) * (4 - NavigationMesh::WallMargin); }
};

std::vector<WallPush> PushesAtTheWall(std::initializer_list<float> xs)
{
    std::vector<WallPush> pushes;
    for (const bool isFromNorth : {false, true})
        for (const float x : xs)
            for (const float angle : {-10.0f, -5.0f, 0.0f, 5.0f, 10.0f})
                pushes.push_back({x, angle, isFromNorth});
    return pushes;
}

class NavigationMoverTest : public SceneTest
{
protected:
    NavigationMoverTest()
    {
        Yards::Bake(files, types);
        Load(Yards::Objects);
        mover = scene.FindFirst<NavigationMover>();
    }

    Vec3 Position() const { return mover->Object().Position(); }

    /// The squad's diamond.
    void AddSquad()
    {
        for (const Vec3& place : {Vec3(0, 0, 0.6f), Vec3(-1.1f, 0, -0.4f), Vec3(1.1f, 0, -0.4f), Vec3(0, 0, -1.5f)})
        {
            SceneObject& body = scene.Create("Body", &mover->Object());
            body.SetLocalPosition(place);
            mover->Bodies.emplace_back(&body);
        }
    }

    /// At six units a second, at 60 frames a second.
    void Push(Vec3 direction, float seconds)
    {
        for (int frame = RoundToInt(seconds / FrameSeconds); frame > 0; --frame)
            mover->Move(direction * 0.1f);
    }

    /// Along the wall in the three seconds after the first, and how far from the wall's line it ends.
    std::pair<float, float> PushAtTheWall(const WallPush& push)
    {
        mover->Object().SetPosition(push.Start());
        Push(push.Direction(), 1);
        const Vec3 atWall = Position();
        Push(push.Direction(), 3);
        return {std::abs(Position().x - atWall.x), std::abs(Position().z - 10)};
    }

    NavigationMover* mover = nullptr;
};

TEST_F(NavigationMoverTest, SlidesAlongAWallAndStaysOnTheGround)
{
    mover->Object().SetPosition({6, 0, 0});

    for (int frame = 0; frame < 100; ++frame)
        mover->Move({0.1f, -0.16f, 0.15f});

    EXPECT_NEAR(Position().x, 16, 0.3f);
    EXPECT_EQ(Position().y, 0);
    EXPECT_NEAR(Position().z, 9.5f - NavigationMesh::WallMargin, 0.45f);
}

TEST_F(NavigationMoverTest, NeitherLeavesTheMeshNorPassesAClosedGateHoweverItIsPushed)
{
    RandomStream stream(5);
    for (int push = 0; push < 2000; ++push)
    {
        mover->Move({stream.Range(-4, 4), 0, stream.Range(-3, 6)});
        ASSERT_LT(Position().z, 9);
        ASSERT_LT(glm::distance(NavigationSurface::ActiveMesh()->ClosestPoint(Position()).value(), Position()), 1e-3f);
    }
}

TEST_F(NavigationMoverTest, KeepsTheBodiesThatWalkWithItOutOfTheWallsUnlessTheyAreHidden)
{
    SceneObject& front = scene.Create("Front", &mover->Object());
    front.SetLocalPosition({0, 0, 1.5f});
    SceneObject& hidden = scene.Create("Hidden", &mover->Object());
    hidden.SetLocalPosition({0, 0, -3});
    hidden.SetActive(false);
    mover->Bodies = {Handle(&front), Handle(&hidden)};
    mover->Object().SetPosition({-12, 0, 0});

    for (int frame = 0; frame < 100; ++frame)
        mover->Move({0, 0, 0.2f});
    // The wall's face is at z = 9.5, and the mesh may stray a little towards it.
    EXPECT_LT(front.Position().z, 9.5f - mover->BodyRadius + 0.45f);
    EXPECT_GT(front.Position().z, 9.5f - mover->BodyRadius - 0.45f);

    for (int frame = 0; frame < 200; ++frame)
        mover->Move({0, 0, -0.2f});
    EXPECT_NEAR(Position().z, -20 + NavigationMesh::WallMargin, 0.45f);
}

TEST_F(NavigationMoverTest, SlipsRoundAPostThatItMeetsSquareOnBySideNearerItsWayAndKeepsItsBodiesOutOfIt)
{
    constexpr Vec3 Post{12, 0, -10};
    constexpr float PostHalfWidth = 0.3f;
    AddSquad();
    for (const float aside : {-0.4f, 0.4f})
    {
        SCOPED_TRACE(aside);
        mover->Object().SetPosition(Post + Vec3(aside, 0, -6));
        // Six units a second, at 60 frames a second.
        for (int frame = 0; frame < 120; ++frame)
        {
            mover->Move({0, 0, 0.1f});
            for (const Handle<SceneObject>& body : mover->Bodies)
            {
                const Vec3 fromPost = glm::abs(Flattened(body->Position() - Post));
                ASSERT_GT(std::max(fromPost.x, fromPost.z), PostHalfWidth) << "frame " << frame;
            }
        }
        EXPECT_GT(Position().z, Post.z + NavigationMesh::WallMargin);
        EXPECT_GT((Position().x - Post.x) * aside, 0);
    }
}

TEST_F(NavigationMoverTest, SlipsRoundAPostBesideTheSideOfTheYardByTheOpenSideButStopsInTheCornerBetweenThem)
{
    AddSquad();
    // In front of the post, either side of its middle.
    for (const float x : {-17.5f, -17.0f, -16.5f})
    {
        SCOPED_TRACE(x);
        mover->Object().SetPosition({x, 0, -12});
        Push(WorldForward, 3);
        EXPECT_GT(Position().z, -5 + NavigationMesh::WallMargin);
    }
    // Between the post and the side, where their holes in the mesh meet in a corner that no squad passes.
    mover->Object().SetPosition({-18.5f, 0, -12});
    Push(WorldForward, 3);
    EXPECT_LT(Position().z, -5);
    EXPECT_LT(Position().x, -18.5f);
}

TEST_F(NavigationMoverTest, StopsWhenPushedWithinTenDegreesOfSquareAtAWallHoweverNearAnOpenGateFromEitherSide)
{
    AddSquad();
    scene.FindObject("Door")->SetActive(false);
    // The mesh lets the middle through from about x = -2.6 to 2.6, and round the chamfered ends of the wall from
    // -3.4 to 3.4.
    for (const WallPush& push :
         PushesAtTheWall({-12, -7, -6, -5.5f, -5, -4.75f, -4.5f, -4.25f, 4.25f, 4.5f, 4.75f, 5, 5.5f, 7}))
    {
        // Pushed at a slant into the wall's end, it slides off the chamfer and through: that is no square push.
        if (std::abs(push.XAtWall()) < 4.1f)
            continue;
        SCOPED_TRACE(fmt::format("from ({}, {}) at {} degrees", push.X, push.Start().z, push.Angle));
        const auto [drift, fromLine] = PushAtTheWall(push);
        EXPECT_LT(drift, 0.5f);
        EXPECT_NEAR(fromLine, 0.5f + NavigationMesh::WallMargin, 0.45f);
    }
}

TEST_F(NavigationMoverTest, StopsAtAClosedGateFromEitherSideAndPassesItOnceItOpens)
{
    AddSquad();
    for (const WallPush& push : PushesAtTheWall({-3, -1, 0, 1, 3}))
    {
        SCOPED_TRACE(fmt::format("from ({}, {}) at {} degrees", push.X, push.Start().z, push.Angle));
        const auto [drift, fromLine] = PushAtTheWall(push);
        EXPECT_LT(drift, 0.5f);
        // As at the wall beside it: the door's half depth and the wall margin before its line.
        EXPECT_NEAR(fromLine, 0.5f + NavigationMesh::WallMargin, 0.45f);
    }

    mover->Object().SetPosition({0, 0, 6});
    Push(WorldForward, 1);
    scene.FindObject("Door")->SetActive(false);
    Push(WorldForward, 1);
    EXPECT_GT(Position().z, 12);
}

TEST_F(NavigationMoverTest, SlidesAlongABenchPushedAtASlantAndStopsAtItPushedSquareOn)
{
    AddSquad();
    // The bench spans x = -11.6 to -8.4 and z = -10.6 to -9.4.
    mover->Object().SetPosition({-10, 0, -14});
    Push(WorldForward, 2);
    EXPECT_NEAR(Position().x, -10, 0.1f);
    EXPECT_NEAR(Position().z, -10.6f - NavigationMesh::WallMargin, 0.45f);

    mover->Object().SetPosition({-10.5f, 0, -14});
    Push(glm::normalize(Vec3(1, 0, 2)), 3);
    EXPECT_GT(Position().z, -9.4f);
}

TEST_F(NavigationMoverTest, BodiesCloseInAtAWallAndKeepTheirPlacesInTheOpenAndNoneHoldsTheSquadBack)
{
    AddSquad();
    const std::vector<Vec3> places = {{0, 0, 0.6f}, {-1.1f, 0, -0.4f}, {1.1f, 0, -0.4f}, {0, 0, -1.5f}};
    mover->Object().SetPosition({-12, 0, 0});
    Push(WorldForward, 0.1f);
    for (std::size_t body = 0; body < places.size(); ++body)
        EXPECT_LT(glm::distance(mover->Bodies[body]->Position(), Position() + places[body]), 1e-4f) << body;

    // Along the wall, as near to it as a lone walker gets.
    Push(WorldForward, 3);
    Push(WorldRight, 0.5f);
    EXPECT_NEAR(Position().z, 9.5f - NavigationMesh::WallMargin, 0.45f);
    EXPECT_NEAR(Position().x, -9, 0.1f);
    for (const Handle<SceneObject>& body : mover->Bodies)
        EXPECT_LT(body->Position().z, 9.5f - mover->BodyRadius + 0.01f);

    // Round a post on the move, each body a step from where it would stand.
    mover->Object().SetPosition({12.5f, 0, -16});
    for (int frame = 0; frame < 120; ++frame)
    {
        mover->Move({0, 0, 0.1f});
        for (const Handle<SceneObject>& body : mover->Bodies)
            ASSERT_GT(glm::distance(Flattened(body->Position()), Vec3(12, 0, -10)), 0.3f + mover->BodyRadius - 0.05f)
                << "frame " << frame;
    }
    EXPECT_GT(Position().z, -8);
}

TEST_F(NavigationMoverTest, PassesAnOpenGateButNotWhileDisabled)
{
    scene.FindObject("Door")->SetActive(false);
    mover->SetEnabled(false);
    mover->Move({0, 0, 20});
    EXPECT_EQ(Position(), Vec3(0));

    mover->SetEnabled(true);
    mover->Move({0, 0, 20});
    EXPECT_NEAR(Position().z, 20, 0.01f);
}

TEST_F(NavigationMoverTest, PathsLeadThroughTheGateAndNotToAnIsland)
{
    const Asset<NavigationMesh> mesh = NavigationSurface::ActiveMesh();

    const std::vector<Vec3> corners = mesh->FindPath({15, 0, 0}, {15, 0, 20});

    ASSERT_GE(corners.size(), 3);
    EXPECT_EQ(corners.back(), Vec3(15, 0, 20));
    EXPECT_TRUE(std::ranges::any_of(corners, [](Vec3 corner) { return corner.x < 4; }));
    EXPECT_TRUE(mesh->FindPath({}, {100, 0, 0}).empty());
    // With the door closed, there is no way through for the squad.
    EXPECT_TRUE(mesh->FindPath({15, 0, 0}, {15, 0, 20}, NavigationGate::Closed()).empty());
    EXPECT_NE(NavigationGate::Closed(), 0);
}

TEST_F(NavigationMoverTest, ADamagedMeshAndAMarkWithoutAColliderAreReported)
{
    std::string bytes = files.Read("yards.navigation");
    bytes[bytes.size() / 2] ^= 1;
    files.Write("flipped.navigation", bytes);
    files.Write("bare.json", R"({"Name": "Plaza", "Components": {"NavigationGround": {}}})");

    EXPECT_THAT([] { NavigationMesh::Load("flipped.navigation"); },
                ThrowsMessage<DataError>(HasSubstr("flipped.navigation: the file is damaged")));
    EXPECT_THAT([&] { BakeNavigationMesh("bare.json", files.Path() / "bare.navigation"); },
                ThrowsMessage<DataError>(HasSubstr("/Plaza")));
}

} // namespace
