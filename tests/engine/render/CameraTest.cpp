/*
 * Checks where world points land on the screen and which boxes the view frustum touches. With a
 * field of view of 90 on the initial 540 by 960 screen, a point as far up as it is deep lands on
 * the top edge, which makes the expected pixels easy to work out.
 */
#include "engine/render/Camera.h"

#include "support/engine/SceneTest.h"

using namespace engine;

namespace
{

class CameraTest : public SceneTest
{
protected:
    CameraTest() { camera.FieldOfView = 90; }

    void ExpectOnScreen(Vec3 point, Vec2 pixel) const
    {
        const std::optional<Vec2> projected = camera.WorldToScreenPoint(point);
        ASSERT_TRUE(projected);
        EXPECT_NEAR(projected->x, pixel.x, 0.01f);
        EXPECT_NEAR(projected->y, pixel.y, 0.01f);
    }

    SceneObject& object = scene.Create("Camera");
    Camera& camera = object.AddComponent<Camera>();
};

TEST_F(CameraTest, ProjectsWithXRightAndYUpAndSeesAMoveAtOnce)
{
    ExpectOnScreen({0, 0, 10}, {270, 480});
    // Half the height, 480, is the scale at depth 1: x is 270 + 480 * 5 / 10 = 510, and y is 480 +
    // 480 * 10 / 10 = 960.
    ExpectOnScreen({5, 10, 10}, {510, 960});

    object.SetPose({0, 0, 5}, FromEuler({0, 90, 0}));
    // Now facing along x, the camera sees the point 10 deep and 5 to its left: 270 - 240 = 30.
    ExpectOnScreen({10, 0, 10}, {30, 480});
}

TEST_F(CameraTest, PointBehindTheCameraIsNowhereOnTheScreen)
{
    EXPECT_FALSE(camera.WorldToScreenPoint({0, 0, -10}));
    // Depth 0 would mean a division by zero in the projection, so it counts as behind.
    EXPECT_FALSE(camera.WorldToScreenPoint({1, 1, 0}));
}

TEST_F(CameraTest, TallScreenLosesNothingAtTheSidesAndWideScreenNothingAbove)
{
    screen.Size = {540, 1260};
    // The scale stays 480 although half the height is now 630, which would push the point to 585,
    // off the 540 wide screen.
    ExpectOnScreen({5, 0, 10}, {510, 630});
    screen.Size = {1920, 960};
    ExpectOnScreen({0, 10, 10}, {960, 960});
}

TEST_F(CameraTest, BoxIsInViewUntilItLiesWhollyBeyondAPlane)
{
    const Frustum view = camera.ViewFrustum();
    // The boxes reach 1 each way from their centre. At y 11.5 the lower far edge is at y 10.5 and
    // z 11, where the view extends to y 11; at 12.5 that edge is at 11.5 and outside.
    for (const Vec3& center : {Vec3(0, 0, 10), Vec3(0, 11.5f, 10), Vec3(-7, 0, 10), Vec3(0, 0, 0.5f)})
        EXPECT_TRUE(view.Touches(Bounds::Around(center, Vec3(1))));
    for (const Vec3& center : {Vec3(0, 12.5f, 10), Vec3(0, -12.5f, 10), Vec3(-8, 0, 10), Vec3(8, 0, 10), Vec3(0, 0, -1),
                               Vec3(0, 0, camera.FarPlane + 2)})
        EXPECT_FALSE(view.Touches(Bounds::Around(center, Vec3(1))));
}

} // namespace
