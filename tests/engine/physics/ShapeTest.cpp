/*
 * Checks overlap, ray distance, closest point and scaling of spheres, capsules and boxes against
 * distances worked out by hand. Most tests put a shape a small margin to either side of the exact
 * touching distance and expect the answer to flip. A few shared shapes, centred on the origin,
 * serve as targets, and Placed makes moved or scaled copies of them.
 */
#include "engine/physics/Shape.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;

namespace
{

const Quat Turned = FromEuler({0, 45, 0});
const Quat Lying = FromEuler({90, 0, 0});
const Shape Ball = Shape::Sphere({}, 1);
// The height of 4 includes the round ends: the core runs from y -1.5 to 1.5 and the tips are at -2
// and 2.
const Shape Post = Shape::Capsule({}, {}, 0.5f, 4);
// A cube of side 2 turned by 45 degrees about y, so its upright edges lie at a distance of Root2
// along x and z.
const Shape Diamond = Shape::Box({}, Turned, Vec3(2));
constexpr float Root2 = std::numbers::sqrt2_v<float>;

TEST(Shape, EveryPairOfKindsTouchesAtTheRightDistance)
{
    struct Case
    {
        Shape Still;
        Shape Moved;
        Vec3 Direction;
        // Distance along Direction at which the two just touch. For Post and Ball going up it is 2
        // + 1 = 3.
        float Touching;
    };
    const std::vector<Case> cases{
        {Ball, Ball, WorldRight, 2},
        {Post, Ball, WorldRight, 1.5f},
        {Post, Ball, WorldUp, 3},
        {Post, Post, WorldRight, 1},
        {Post, Shape::Capsule({0, 1, 1}, Lying, 0.5f, 6), WorldRight, 1},
        {Post, Shape::Capsule({}, Lying, 0.5f, 6), WorldForward, 3.5f},
        {Diamond, Ball, WorldRight, Root2 + 1},
        {Diamond, Shape::Capsule({0, 0, 1.3f}, Lying, 0.5f, 8), WorldRight, Root2 + 0.5f},
        {Diamond, Shape::Box({}, {}, Vec3(2)), WorldRight, Root2 + 1},
        // Edge against edge, where no face's normal tells them apart.
        {Diamond, Shape::Box({}, FromEuler({0, 0, 45}), Vec3(2)), WorldRight, 2 * Root2},
    };
    for (const Case& pair : cases)
        for (const float margin : {-0.01f, 0.01f})
        {
            const Shape moved = pair.Moved.Placed(pair.Direction * (pair.Touching + margin), {}, Vec3(1));
            // Both orders are asked, because the answer must not depend on which shape is the
            // receiver.
            EXPECT_EQ(pair.Still.Overlaps(moved), margin < 0) << "case " << &pair - cases.data();
            EXPECT_EQ(moved.Overlaps(pair.Still), margin < 0) << "case " << &pair - cases.data();
        }
}

TEST(Shape, ATouchAtTheTipOfALongCapsuleCountsAtAnyLength)
{
    // With a half core of 400 the centre of the last shape below lies about 800 away, where
    // neighbouring floats are some 6e-5 apart. This margin is less than two such steps, so an
    // overlap test that loses precision with length fails here.
    constexpr float Margin = 1e-4f;
    constexpr float Radius = 0.5f;
    for (const float halfCore : {1.0f, 21.0f, 51.0f, 400.0f})
        for (const Quat& turn : {Quat(), Turned * FromEuler({30, 0, 0})})
        {
            const Shape capsule = Shape::Capsule({3, 1, -2}, turn, Radius, 2 * (halfCore + Radius));
            const Vec3 axis = turn * WorldUp;
            // The end of the core, not of the capsule: the surface lies a further Radius along the
            // axis.
            const Vec3 tip = capsule.Center + axis * halfCore;
            for (const float margin : {-Margin, Margin})
            {
                // Each meets the tip along the axis with its centre, the middle or end of its core, or a face.
                const float gap = Radius + 1 + margin;
                const std::vector<Shape> others{
                    Shape::Sphere(tip + axis * gap, 1),
                    Shape::Capsule(tip + axis * gap, turn * Lying, 1, 6),
                    Shape::Box(tip + axis * gap, turn, Vec3(2)),
                    Shape::Capsule(tip + axis * (gap + halfCore), turn, 1, 2 * (halfCore + 1)),
                };
                for (const Shape& other : others)
                {
                    const auto trace =
                        fmt::format("half core {}, shape {}, margin {}", halfCore, &other - others.data(), margin);
                    EXPECT_EQ(capsule.Overlaps(other), margin < 0) << trace;
                    EXPECT_EQ(other.Overlaps(capsule), margin < 0) << trace;
                }
            }
        }
}

TEST(Shape, ABoxFlattenedAlongAnyAxisIsStillABox)
{
    const Shape box = Shape::Box({}, Turned, Vec3(2));
    // One or two zero scales leave a plate or a line, which must still be hit at its centre and
    // must not reach out to z 3. Only three zeros make the shape empty.
    for (const Vec3& scale : {Vec3(0, 1, 1), Vec3(1, 0, 1), Vec3(1, 1, 0), Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)})
    {
        SCOPED_TRACE(fmt::format("scale {} {} {}", scale.x, scale.y, scale.z));
        const Shape flat = box.Placed({}, {}, scale);
        EXPECT_TRUE(flat.IsBox());
        EXPECT_TRUE(flat.Overlaps(Shape::Sphere({}, 0.1f)));
        EXPECT_FALSE(flat.Overlaps(Shape::Sphere({0, 0, 3}, 0.1f)));
    }
    EXPECT_TRUE(box.Placed({}, {}, Vec3(0)).IsEmpty());
}

TEST(Shape, RaysEnterWhereTheyShould)
{
    // At y 0.6 the unit ball's surface is at x -0.8, so the ray enters after 5 - 0.8 = 4.2.
    EXPECT_NEAR(Ball.RayDistance({-5, 0.6f, 0}, WorldRight, 10).value(), 4.2f, 1e-3f);
    EXPECT_NEAR(Post.RayDistance({0, 9, 0}, -WorldUp, 10).value(), 7, 1e-3f);
    // At z 1 the turned box begins at x -(Root2 - 1), hence 5 - (Root2 - 1) = 6 - Root2.
    EXPECT_NEAR(Diamond.RayDistance({-5, 0, 1}, WorldRight, 10).value(), 6 - Root2, 1e-3f);

    EXPECT_FALSE(Ball.RayDistance({-5, 1.01f, 0}, WorldRight, 10)) << "passes by";
    EXPECT_FALSE(Ball.RayDistance({-5, 0, 0}, WorldRight, 3.9f)) << "falls short";
    EXPECT_FALSE(Ball.RayDistance({5, 0, 0}, WorldRight, 10)) << "points away";
    EXPECT_FALSE(Diamond.RayDistance({}, WorldRight, 10)) << "starts inside";
}

TEST(Shape, ARayThatGrazesAShapeWithinATenThousandthTouchesIt)
{
    struct Case
    {
        Shape Target;
        /// On a line that touches the shape.
        Vec3 Start;
        Vec3 Direction;
        /// Away from the shape, across the ray.
        Vec3 Outward;
    };
    const Shape cube = Shape::Box({}, {}, Vec3(2));
    const std::vector<Case> cases{
        // Along a face, along an edge, and along a face from far off.
        {cube, {-5, 1, 0}, WorldRight, WorldUp},
        {cube, {-5, 1, 1}, WorldRight, glm::normalize(Vec3(0, 1, 1))},
        {cube, {-500, 1, 0}, WorldRight, WorldUp},
        // Across a capsule's side, along it, and past the corner of a turned box.
        {Post, {-5, 0, 0.5f}, WorldRight, WorldForward},
        {Post, {0, 9, 0.5f}, -WorldUp, WorldForward},
        {Diamond, {-5, 0, Root2}, WorldRight, WorldForward},
    };
    // The tolerance of 1e-4 lies between these two offsets, so a ray moved out by the first must
    // hit and by the second must miss.
    constexpr float Touching = 5e-5f;
    constexpr float Apart = 1e-3f;
    constexpr float Length = 1000;
    for (const Case& ray : cases)
    {
        SCOPED_TRACE(fmt::format("from {} {} {}", ray.Start.x, ray.Start.y, ray.Start.z));
        EXPECT_TRUE(ray.Target.RayDistance(ray.Start + ray.Outward * Touching, ray.Direction, Length));
        EXPECT_FALSE(ray.Target.RayDistance(ray.Start + ray.Outward * Apart, ray.Direction, Length));
    }
}

TEST(Shape, TheClosestPointOfOneInsideIsItselfExactly)
{
    // Far from the origin, a trip into the shape's own space and back would round the coordinates.
    // The exact comparison demands the very point that went in. It lies about 0.37 from the
    // centre, within the capsule's scaled radius of 0.85, so all three shapes contain it.
    const Vec3 offset{100.1f, 0.3f, -77.7f};
    const Vec3 inside = offset + Vec3(0.1f, 0.2f, 0.3f);
    for (const Shape& shape : {Ball, Post, Diamond})
        EXPECT_EQ(shape.Placed(offset, Turned, Vec3(1.7f)).ClosestPoint(inside), inside);

    EXPECT_LT(glm::distance(Post.ClosestPoint({3, 1, 0}), {0.5f, 1, 0}), 1e-5f);
    EXPECT_LT(glm::distance(Diamond.ClosestPoint({5, 3, 0}), {Root2, 1, 0}), 1e-5f);
}

} // namespace
