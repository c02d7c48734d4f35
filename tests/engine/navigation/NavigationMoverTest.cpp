#include "engine/navigation/NavigationMover.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationBake.h"
#include "engine/navigation/NavigationSurface.h"
#include "support/engine/SceneTest.h"

#include <fmt/core.h>

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

/// Two yards, and between them at z = 10 a wall with a gate from x = -4 to 4. A lamp post stands at (12, -10), and
/// another at (-17.5, -5), so near the side of the yard that no squad passes between them.
constexpr std::string_view Yards = R"({"Children": [
  {"Components": {"BoxCollider": {"Center": [0, -0.5, 10], "Size": [40, 1, 60]}, "NavigationGround": {}}},
  {"Position": [12, 1.5, -10], "Components": {"BoxCollider": {"Size": [0.6, 3, 0.6]}, "NavigationBlocker": {}}},
  {"Position": [-17.5, 1.5, -5], "Components": {"BoxCollider": {"Size": [0.6, 3, 0.6]}, "NavigationBlocker": {}}},
  {"Position": [-12, 2, 10], "Scale": [16, 4, 1], "Components": {"BoxCollider": {}, "NavigationBlocker": {}}},
  {"Position": [12, 2, 10], "Rotation": [0, 90, 0], "Layer": "Building",
   "Components": {"BoxCollider": {"Size": [1, 4, 16]}, "NavigationBlocker": {}, "NoConcernOfTheBake": {"A": 1}}},
  {"Position": [100, 0, 0], "Components": {"BoxCollider": {"Size": [10, 1, 10]}, "NavigationGround": {}}}
]})";

class NavigationMoverTest : public SceneTest
{
protected:
    NavigationMoverTest()
    {
        files.Write("yards.json", Yards);
        BakeNavigationMesh("yards.json", files.Path() / "yards.navigation");
        types.Add<NavigationSurface, NavigationMover, NavigationObstacle, BoxCollider>();
        Load(R"({"Components": {"NavigationSurface": {"Mesh": "yards.navigation"}}},
                {"Name": "Squad", "Components": {"NavigationMover": {}}},
                {"Name": "Door", "Position": [0, 2, 10],
                 "Components": {"BoxCollider": {"Size": [10, 4, 0.2]}, "NavigationObstacle": {}}})");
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

TEST_F(NavigationMoverTest, GoesRoundAPostThatItMeetsSquareOnBySideNearerItsWayAndKeepsItsBodiesOutOfIt)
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

TEST_F(NavigationMoverTest, GoesRoundAPostBesideTheSideOfTheYardByTheOpenSide)
{
    AddSquad();
    // Between the post and the side, and in front of the post.
    for (const float x : {-18.5f, -17.5f, -16.5f})
    {
        SCOPED_TRACE(x);
        mover->Object().SetPosition({x, 0, -12});
        Push(WorldForward, 3);
        EXPECT_GT(Position().z, -5 + NavigationMesh::WallMargin);
    }
}

TEST_F(NavigationMoverTest, StopsWhenPushedSquareAtAWallHoweverNearAnOpenGate)
{
    AddSquad();
    scene.FindObject("Door")->SetActive(false);
    for (const bool goesRound : {true, false})
        // The mesh lets the middle through from about x = -3.2 to 3.2.
        for (const float x : {-12.0f, -7.0f, -6.0f, -5.5f, -5.0f, -4.5f, -4.0f, 4.0f, 4.5f, 5.0f, 5.5f, 7.0f})
        {
            SCOPED_TRACE(fmt::format("from x = {}, going round {}", x, goesRound));
            mover->GoesRound = goesRound;
            mover->Object().SetPosition({x, 0, 5});
            Push(WorldForward, 3);
            EXPECT_NEAR(Position().x, x, 0.1f);
            EXPECT_LT(Position().z, 9.5f - NavigationMesh::WallMargin + 0.45f);
        }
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
