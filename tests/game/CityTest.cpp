/*
 * Walks and measures the city in a headless game to show that its scenery, gates, pickups and
 * spawn areas fit together. Explore floods a sector by moving the real squad and returns a Region
 * of reachable whole-numbered places for tests to look up. The geometry helpers turn drawn meshes
 * into world triangles; Sightlines tests those against lines from the camera, and WalkableArea
 * measures their footprints against the navigation mesh. The fixture launches the game before each
 * test, and its accessors and the scenery helpers work only after that.
 */
#include "base/Camera/FadeBuilding.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/navigation/Agent.h"
#include "engine/navigation/NavigationMover.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/ECS_ComponentData/GameManagerComponentData.h"
#include "game/ECS_ComponentData/SpawnGroupComponentData.h"
#include "game/ECS_System/ZombieSpawnerSystem.h"
#include "game/scene/FieldItemController.h"
#include "game/scene/GameManager.h"
#include "game/scene/GateController.h"
#include "game/scene/ItemSpwanPoint.h"
#include "game/scene/PlayerController.h"
#include "support/game/Battlefield.h"
#include "support/game/HeadlessGame.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using namespace engine;

namespace
{

/// Far enough from a gate to be clear of its obstacle and its trigger.
constexpr float GateClearance = 3;

/// The whole-numbered places (x, z) of a stretch of the city.
class Region
{
public:
    /// False if it was there already.
    bool Add(Vec3 place) { return places_.insert(Key(place)).second; }
    bool Contains(Vec3 place) const { return places_.contains(Key(place)); }
    std::vector<Vec3> Places() const
    {
        std::vector<Vec3> places;
        for (const auto& [x, z] : places_)
            places.emplace_back(x, 0, z);
        return places;
    }

private:
    // Rounding absorbs small drift, so (1.98, 0, 3.01) and (2, 0, 3) are one place. Height is
    // dropped.
    static std::pair<int, int> Key(Vec3 place) { return {RoundToInt(place.x), RoundToInt(place.z)}; }

    std::set<std::pair<int, int>> places_;
};

std::string Describe(Vec3 place)
{
    return fmt::format("({:.1f}, {:.1f})", place.x, place.z);
}

/// The mesh's outline strays from its cells by up to about one, towards a wall or away.
constexpr float Tolerance = 0.35f;
/// Of the parts of a model that a soldier would be drawn into: lower ones are kerbs and markings.
constexpr float KneeHeight = 0.25f;
// Upper end of the slice of a model that counts as being in a standing soldier's way; anything
// higher may overhang him.
constexpr float SoldierHeight = 2.9f;
constexpr float HeadHeight = 2.5f;
constexpr float ChestHeight = 1.4f;
/// How far from the squad the camera sees the ground, at most.
constexpr float SightRange = 36;

// Projects the point onto the segment and clamps it to the ends. For (5, 1) against (0, 0)-(4, 0)
// the share 20/16 becomes 1, so the distance is taken from (4, 0). A segment of no length counts
// as its start, which avoids dividing by zero.
float SegmentDistance(Vec2 point, Vec2 start, Vec2 end)
{
    const Vec2 along = end - start;
    const float share =
        LengthSquared(along) > 0 ? glm::clamp(glm::dot(point - start, along) / LengthSquared(along), 0.0f, 1.0f) : 0;
    return glm::distance(point, start + along * share);
}

// Positive when b points anticlockwise from a (x to the right, y up), negative when clockwise and
// zero when they are parallel. The callers use the sign to tell on which side of a line a point
// lies.
float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// The ends of each segment must lie strictly on opposite sides of the other. Mere touching gives a
// product of zero and returns false, but SegmentsDistance still finds 0 there through the end
// points.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    const auto side = [](Vec2 from, Vec2 to, Vec2 point) { return Cross(to - from, point - from); };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

float SegmentsDistance(Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    if (SegmentsCross(a, b, c, d))
        return 0;
    // Segments that do not cross are closest at an end of one of them, so four point distances are
    // enough.
    return std::min(
        {SegmentDistance(a, c, d), SegmentDistance(b, c, d), SegmentDistance(c, a, b), SegmentDistance(d, a, b)});
}

/// Whichever way round its corners go.
bool IsInConvex(Vec2 point, std::span<const Vec2> corners)
{
    // A point on an edge gives a side of zero and sets neither flag, so the border counts as
    // inside.
    bool hasLeft = false;
    bool hasRight = false;
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
    {
        const float side = Cross(corners[(corner + 1) % corners.size()] - corners[corner], point - corners[corner]);
        hasLeft |= side > 0;
        hasRight |= side < 0;
    }
    return !(hasLeft && hasRight);
}

/// The part of a triangle between two heights, seen from above.
std::vector<Vec2> FootprintBetween(std::array<Vec3, 3> corners, float low, float high)
{
    // Clips the triangle at one height after the other, first dropping what is below `low`, then
    // what is above `high`. That leaves three to five corners, or none if the triangle lies wholly
    // outside.
    std::vector<Vec3> polygon(corners.begin(), corners.end());
    // The sign turns the same test round: plus keeps heights from `low` upwards, minus keeps
    // heights up to `high`.
    for (const auto& [height, sign] : {std::pair{low, 1.0f}, std::pair{high, -1.0f}})
    {
        std::vector<Vec3> kept;
        for (std::size_t corner = 0; corner < polygon.size(); ++corner)
        {
            const Vec3 from = polygon[corner];
            const Vec3 to = polygon[(corner + 1) % polygon.size()];
            const float fromSide = (from.y - height) * sign;
            const float toSide = (to.y - height) * sign;
            if (fromSide >= 0)
                kept.push_back(from);
            // Adds the point where the edge passes the height. From y = 0 to y = 1 with a height
            // of 0.25 the sides are -0.25 and 0.75, which gives a share of 0.25. The divisor
            // cannot be zero, because exactly one of the two sides is negative.
            if ((fromSide < 0) != (toSide < 0))
                kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
        }
        polygon = std::move(kept);
    }
    std::vector<Vec2> footprint;
    for (const Vec3& corner : polygon)
        footprint.push_back(ToMap(corner));
    return footprint;
}

/// The triangles of what is drawn, placed in the world.
struct Solid
{
    // Not owned: it points into the scene, which must outlive the solid.
    const SceneObject* Object = nullptr;
    Bounds Extent;
    std::vector<std::array<Vec3, 3>> Triangles;
};

Solid Placed(const MeshRenderer& renderer)
{
    const Mat4& placement = renderer.Object().WorldMatrix();
    const Mesh& mesh = renderer.Model->Shape;
    Solid solid{&renderer.Object(), renderer.Model->Extent.Transformed(placement), {}};
    // Corners are reached through the index list, three entries to a triangle. The 1 as fourth
    // component makes the matrix's translation apply.
    const auto corner = [&](std::size_t index) {
        return Vec3(placement * glm::vec4(mesh.Vertices[mesh.Indices[index]].Position, 1));
    };
    for (std::size_t index = 0; index < mesh.Indices.size(); index += 3)
        solid.Triangles.push_back({corner(index), corner(index + 1), corner(index + 2)});
    return solid;
}

/// Static scenery of the city, less what it leaves on the ground.
std::vector<Solid> Scenery()
{
    // Inactive objects are included. The height test uses the model's own extent before it is
    // placed, so an object's position and scale play no part in it.
    std::vector<Solid> solids;
    for (const MeshRenderer* renderer :
         Scene::Get().FindObject("/City/Sectors")->GetComponentsInChildren<MeshRenderer>(Include::Inactive))
        if (renderer->IsStatic && renderer->Model && renderer->Model->Extent.Max.y > KneeHeight)
            solids.push_back(Placed(*renderer));
    return solids;
}

bool FadesAway(const SceneObject& object)
{
    // Climbs to the root, so a component on any ancestor counts for the parts below it.
    for (const SceneObject* part = &object; part; part = part->Parent())
        if (part->GetComponent<FadeBuilding>())
            return true;
    return false;
}

bool SegmentCrosses(Vec3 from, Vec3 to, const std::array<Vec3, 3>& triangle)
{
    // Solves for the crossing as weights u and v along two sides of the triangle and a share along
    // the segment. The point is inside when neither weight is negative and they add up to at most
    // 1. The share excludes both ends, so a surface exactly at the eye or at the target does not
    // block.
    const Vec3 along = to - from;
    const Vec3 side1 = triangle[1] - triangle[0];
    const Vec3 side2 = triangle[2] - triangle[0];
    const Vec3 normalToAlong = glm::cross(along, side2);
    const float determinant = glm::dot(side1, normalToAlong);
    // A tiny determinant means that the segment runs parallel to the triangle or that the triangle
    // has no area; the divisions below would blow up. Taking the absolute value lets both faces of
    // a triangle block.
    if (std::abs(determinant) < 1e-9f)
        return false;
    const Vec3 offset = from - triangle[0];
    const float u = glm::dot(offset, normalToAlong) / determinant;
    const Vec3 normalToOffset = glm::cross(offset, side1);
    const float v = glm::dot(along, normalToOffset) / determinant;
    const float share = glm::dot(side2, normalToOffset) / determinant;
    return u >= 0 && v >= 0 && u + v <= 1 && share > 0 && share < 1;
}

bool Blocks(const Solid& solid, Vec3 eye, Vec3 target)
{
    // The box round the line is compared with the solid's box first, which spares testing every
    // triangle of things far off.
    const Bounds sight{glm::min(eye, target), glm::max(eye, target)};
    return sight.Overlaps(solid.Extent) && std::ranges::any_of(solid.Triangles, [&](const auto& triangle) {
               return SegmentCrosses(eye, target, triangle);
           });
}

/// Lines of sight from the camera, past whatever is drawn and does not fade.
class Sightlines
{
public:
    // Takes the scenery's world positions once, so it must be constructed after the launch and
    // does not follow objects that move later.
    Sightlines() : solids_(Scenery())
    {
        std::erase_if(solids_, [](const Solid& solid) { return FadesAway(*solid.Object); });
    }

    /// Fails once for each thing that covers a figure from its knees to its head and from flank to flank.
    void ExpectInSight(Vec3 eye, Vec3 right, Vec3 feet, std::string_view who)
    {
        // Nine points stand for the figure: 0.5, 1.4 and 2.5 up, each in the middle and half a
        // unit to either side.
        constexpr float FlankWidth = 0.5f;
        std::vector<Vec3> parts;
        for (const float height : {KneeHeight * 2.0f, ChestHeight, HeadHeight})
            for (const float across : {-FlankWidth, 0.0f, FlankWidth})
                parts.push_back(feet + WorldUp * height + right * across);
        // One solid must hide all nine points by itself; partial cover, or cover shared among
        // several solids, is no failure. The insertion comes last, so that only a solid that does
        // hide a figure is marked as reported.
        for (const Solid& solid : solids_)
            if (std::ranges::all_of(parts, [&](Vec3 part) { return Blocks(solid, eye, part); }) &&
                reported_.insert(solid.Object).second)
                ADD_FAILURE() << solid.Object->Path() << " hides " << who << " at " << Describe(feet);
    }

private:
    std::vector<Solid> solids_;
    std::set<const SceneObject*> reported_;
};

/// The ground that the middle of the squad can reach, with the walls round it, sorted into squares for look-ups.
class WalkableArea
{
public:
    explicit WalkableArea(const NavigationMesh& mesh, float reach) : reach_(reach)
    {
        // Polygons and walls are copied and referred to by index, since pointers into the growing
        // vectors would not survive their reallocation. Each is entered in every square that its
        // box, widened by the reach, touches.
        mesh.ForEachPolygon([&](std::span<const Vec2> corners) {
            polygons_.emplace_back(corners.begin(), corners.end());
            Vec2 low = corners[0];
            Vec2 high = corners[0];
            for (const Vec2& corner : corners)
                low = glm::min(low, corner), high = glm::max(high, corner);
            ForEachSquare(low, high, [&](auto& square) { square.Polygons.push_back(polygons_.size() - 1); });
        });
        mesh.ForEachWall([&](Vec2 start, Vec2 end) {
            walls_.push_back({start, end});
            ForEachSquare(glm::min(start, end), glm::max(start, end),
                          [&](auto& square) { square.Walls.push_back(walls_.size() - 1); });
        });
    }

    /// How far this footprint is from the ground that a soldier's body can cover, up to the reach.
    float Clearance(std::span<const Vec2> footprint)
    {
        // Reads the first corner, so callers must skip empty footprints.
        Vec2 low = footprint[0];
        Vec2 high = footprint[0];
        for (const Vec2& corner : footprint)
            low = glm::min(low, corner), high = glm::max(high, corner);
        // Starting at the reach caps the result. Walls farther off may be missing from the visited
        // squares, so a larger figure could not be relied on.
        float clearance = reach_;
        ForEachSquare(low, high, [&](const Square& square) {
            // Testing one corner is enough here: a footprint that begins outside the ground and
            // runs onto it crosses a wall, which the loop below measures as 0.
            for (const std::size_t polygon : square.Polygons)
                if (IsInConvex(footprint[0], polygons_[polygon]))
                    clearance = 0;
            for (const std::size_t wall : square.Walls)
                for (std::size_t corner = 0; corner < footprint.size(); ++corner)
                    clearance = std::min(clearance,
                                         SegmentsDistance(footprint[corner], footprint[(corner + 1) % footprint.size()],
                                                          walls_[wall].first, walls_[wall].second));
        });
        return clearance;
    }

private:
    static constexpr float SquareSize = 4;

    struct Square
    {
        std::vector<std::size_t> Polygons;
        std::vector<std::size_t> Walls;
    };

    // Visits the squares touched by the box once it is widened by the reach. With a reach of 0.5,
    // x from -1 to 3 covers floor(-0.375) = -1 to floor(0.875) = 0; plain truncation would put
    // -0.375 into square 0. Looking up a missing square creates it empty, so neither this nor
    // Clearance can be const.
    template <class Visit>
    void ForEachSquare(Vec2 low, Vec2 high, const Visit& visit)
    {
        const glm::ivec2 first(glm::floor((low - reach_) / SquareSize));
        const glm::ivec2 last(glm::floor((high + reach_) / SquareSize));
        for (int row = first.y; row <= last.y; ++row)
            for (int column = first.x; column <= last.x; ++column)
                visit(squares_[{column, row}]);
    }

    float reach_;
    std::vector<std::vector<Vec2>> polygons_;
    std::vector<std::pair<Vec2, Vec2>> walls_;
    std::map<std::pair<int, int>, Square> squares_;
};

class CityTest : public testing::Test
{
protected:
    void SetUp() override
    {
        game.Launch();
        // A fatal failure in SetUp skips the test body, which would otherwise go on to index gates
        // that are not there.
        ASSERT_TRUE(game.RunUntil([] { return Manager().CurrentSectorData != nullptr; }, 10));
        ASSERT_EQ(Manager().SectorGates.size(), LastSectorLevel);
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static SceneObject& Squad() { return PlayerController::Instance()->Object(); }
    static NavigationMover& Mover() { return *PlayerController::Instance()->PlayerAgent; }
    // Sectors count from 1 and gates from 0, so the sector must lie between 1 and LastSectorLevel.
    static SceneObject& GateInto(int sector) { return Manager().SectorGates[sector - 1]->Object(); }

    /// Negative distances lie before the gate.
    static Vec3 PastGate(int sector, float distance)
    {
        return GateInto(sector).Position() + GateInto(sector).Forward() * distance;
    }

    /// Everywhere that the middle of the squad can walk to in a sector while the gates are closed, but for the first,
    /// which never is. The soldiers round it stay behind, as a pickup reaches them anyway.
    static Region Explore(int sector)
    {
        for (const auto& gate : Manager().SectorGates)
            gate->OnGateSetting(gate == Manager().SectorGates.front());
        // With the bodies taken away the mover tests the middle alone. They must be put back
        // before returning, as a caller reads them after exploring.
        const std::vector<Handle<SceneObject>> soldiers = std::exchange(Mover().Bodies, {});

        Region region;
        // Starts on whole numbers, so that unit steps keep to places that Region can tell apart.
        std::vector<Vec3> open{glm::round(PastGate(sector, GateClearance))};
        // A flood fill: a place is pushed only when it is newly added, which is what ends the
        // loop. The start itself is added once a step leads back to it.
        while (!open.empty())
        {
            const Vec3 from = open.back();
            open.pop_back();
            for (const Vec3& step : {WorldRight, -WorldRight, WorldForward, -WorldForward})
            {
                // Each trial begins from the exact place, because the previous Move has shifted
                // the squad.
                Squad().SetPosition(from);
                Mover().Move(step);
                // A step counts only if it was carried out almost in full; one that stopped at a
                // wall or slid along it is refused. Add comes last, so a refused step is never
                // recorded.
                if (glm::length(Flattened(Squad().Position() - from - step)) < 0.05f && region.Add(from + step))
                    open.push_back(from + step);
            }
        }
        // Only the bodies are restored: the squad stays where the last trial left it, and the
        // gates keep their new settings.
        Mover().Bodies = soldiers;
        return region;
    }

    /// Takes the shortest way, looking round after each stride, and then stands until any turn of the camera is over.
    void WalkTo(Vec3 destination, const std::function<void()>& lookRound = {})
    {
        // 0.45 a frame at 0.05 seconds a frame makes 9 units a second. FrameSeconds keeps its new
        // value after the walk.
        constexpr float Stride = 0.45f;
        game.FrameSeconds = 0.05f;
        // A corner 1 unit away takes floor(1 / 0.45) + 1 = 3 strides, and one at no distance still
        // takes 1, so the divisor `left` is never zero. Dividing what remains afresh before each
        // stride makes the last one end on the corner, unless something blocked the way.
        for (const Vec3& corner : NavigationSurface::ActiveMesh()->FindPath(Squad().Position(), destination))
            for (int left = FloorToInt(glm::distance(Squad().Position(), corner) / Stride) + 1; left > 0; --left)
            {
                Mover().Move((corner - Squad().Position()) / static_cast<float>(left));
                game.Step();
                if (lookRound)
                    lookRound();
            }
        game.Run(2);
        EXPECT_LT(glm::distance(Squad().Position(), destination), 0.5f) << "stuck at " << Describe(Squad().Position());
    }

    HeadlessGame game;
};

// Entities without a shape count as radius 0. The first of the largest wins, and the world must
// not be empty.
ecs::Entity WidestKindOfZombie()
{
    ecs::World& world = ecs::World::Get();
    return std::ranges::max(world.AllEntities(), {}, [&](ecs::Entity entity) {
        const AgentShape* shape = world.Find<AgentShape>(entity);
        return shape ? shape->Radius : 0;
    });
}

float WalkingDistance(Vec3 from, Vec3 to)
{
    float distance = 0;
    // The exchange hands over the previous corner while storing the next one: a path from (0, 0)
    // by (3, 0) to (3, 4) gives 3 + 4 = 7.
    for (const Vec3& corner : NavigationSurface::ActiveMesh()->FindPath(from, to))
        distance += glm::distance(std::exchange(from, corner), corner);
    return distance;
}

// Area is a buffer element with a CreatePosition and a CreateRandomRange, which reaches out from
// that position to both sides.
template <class Area>
void ExpectAreasIn(const Region& region, int sector)
{
    int areaCount = 0;
    ecs::World::Get().Each<SpawnGroupComponent, ecs::Buffer<Area>>(
        [&](const SpawnGroupComponent& group, const ecs::Buffer<Area>& areas) {
            if (group.SpawnGroupLevel != sector)
                return;
            for (const Area& area : areas)
            {
                ++areaCount;
                // Region knows only whole-numbered places, so the scan starts at the first one
                // inside: a centre of 10.5 with a range of 2 checks 9, 10, 11 and 12.
                const Vec3 low = glm::ceil(area.CreatePosition - area.CreateRandomRange);
                const Vec3 high = area.CreatePosition + area.CreateRandomRange;
                // The assertion leaves just this lambda, so a group reports its first bad place
                // and the other groups are still checked.
                for (Vec3 place = low; place.z <= high.z; ++place.z)
                    for (place.x = low.x; place.x <= high.x; ++place.x)
                        ASSERT_TRUE(region.Contains(place)) << "spawn area over " << Describe(place);
            }
        });
    // Without this, a sector whose areas are missing would pass untested.
    EXPECT_GT(areaCount, 0);
}

TEST_F(CityTest, EveryPickupAndSpawnAreaCanBeWalkedToWithinItsSector)
{
    for (int sector = 1; sector <= LastSectorLevel; ++sector)
    {
        SceneObject& contents = *Scene::Get().FindObject(fmt::format("/City/Sectors/Sector{}", sector));
        SCOPED_TRACE(contents.Name);
        const Region region = Explore(sector);

        const auto dropPoints = contents.GetComponentsInChildren<ItemSpwanPoint>();
        EXPECT_FALSE(dropPoints.empty());
        for (const ItemSpwanPoint* point : dropPoints)
            EXPECT_TRUE(region.Contains(point->GetPosition())) << "drop point at " << Describe(point->GetPosition());

        // Fatal, because the lines below read element 0.
        const auto purchasePoints = contents.GetComponentsInChildren<FieldItemController>();
        ASSERT_EQ(purchasePoints.size(), 1);
        EXPECT_EQ(purchasePoints[0]->SectorNumber, sector);
        EXPECT_TRUE(region.Contains(purchasePoints[0]->Object().Position()));

        ExpectAreasIn<PathDataBuffer>(region, sector);
        if (sector == LastSectorLevel)
            ExpectAreasIn<LastSectorPathDataBuffer>(region, sector);
    }
}

TEST_F(CityTest, NeitherACommonZombieNorTheWidestSticksAtACorner)
{
    constexpr float Speed = 4;
    constexpr float Near = 4.5f;
    constexpr std::size_t PointStride = 7;
    const auto points = Scene::Get().FindObject("/City/Sectors")->GetComponentsInChildren<ItemSpwanPoint>();
    // In the lobby the squad does not tell the zombies where it is, so the test can.
    game.FrameSeconds = 0.1f;

    for (const ecs::Entity kind : {ecs::Entity(), WidestKindOfZombie()})
    {
        Battlefield::Clear();
        const ecs::Entity zombie = Battlefield::Place({.Speed = Speed, .Template = kind});
        const auto place = [&] { return ecs::World::Get().Require<ecs::LocalTransform>(zombie).Position; };
        // The zombie is not put back between goals: it sets out from wherever the last chase
        // ended, so the routes join up across the city.
        for (std::size_t i = 0; i < points.size(); i += PointStride)
        {
            const Vec3 goal = points[i]->GetPosition();
            ecs::World::Get().Singleton<PlayerGroupComponent>()->CurrPosition = goal;
            // Allows 30% over the shortest walk and one second more: 40 units at speed 4 get 1 +
            // 1.3 * 10 = 14 seconds.
            const float seconds = 1 + 1.3f * WalkingDistance(place(), goal) / Speed;
            EXPECT_TRUE(game.RunUntil([&] { return glm::distance(place(), goal) < Near; }, seconds))
                << "at " << Describe(place()) << " on the way to " << Describe(goal) << (kind ? ", the widest" : "");
        }
    }
}

TEST_F(CityTest, ClosedGateCannotBeWalkedRound)
{
    for (int sector = 1; sector < LastSectorLevel; ++sector)
    {
        const Region region = Explore(sector);
        // Reaching the near side proves that the exploration got as far as the gate; otherwise the
        // refusal below would mean nothing.
        EXPECT_TRUE(region.Contains(PastGate(sector + 1, -GateClearance))) << "sector " << sector;
        EXPECT_FALSE(region.Contains(PastGate(sector + 1, GateClearance))) << "sector " << sector;
    }
}

TEST_F(CityTest, GatesNoticeTheSquadAndTheCameraFollowsTheRouteThereAndBack)
{
    // A dot product above 0.999 allows a turn of about 2.5 degrees.
    const auto expectFacingThroughGate = [](int sector) {
        EXPECT_GT(glm::dot(Squad().Forward(), GateInto(sector).Forward()), 0.999f) << "gate into sector " << sector;
    };

    Manager().OnInGameSetting();
    ecs::World::Get().FindSystem<ZombieSpawnerSystem>()->Enabled = false;

    for (int sector = 2; sector <= LastSectorLevel; ++sector)
    {
        Manager().SectorSetting(sector);
        // Held by reference, so the checks after each walk read the flag as it is by then.
        const GameFlowData& flow = ecs::World::Get().Require<GameFlowData>(Manager().ECS_GameManagerEntity);
        WalkTo(PastGate(sector, -GateClearance));
        EXPECT_FALSE(flow.IsEnterPlayerInSector) << "sector " << sector;
        WalkTo(PastGate(sector, GateClearance));
        EXPECT_TRUE(flow.IsEnterPlayerInSector) << "sector " << sector;
        expectFacingThroughGate(sector);
    }

    WalkTo(PastGate(LastSectorLevel, 40));
    EXPECT_NEAR(Squad().EulerAngles().y, 30, 0.1f) << "the stadium is seen at a slant";

    // The way back stops right in each gate and includes the gate into sector 1, which the way out
    // did not visit.
    for (int sector = LastSectorLevel; sector >= 1; --sector)
    {
        WalkTo(PastGate(sector, 0));
        expectFacingThroughGate(sector);
    }
}

TEST_F(CityTest, NoSoldierCanStandInsideAnythingSolid)
{
    // A soldier's feet keep his body's radius within the mesh's margin.
    WalkableArea walkable(*NavigationSurface::ActiveMesh(), NavigationMesh::WallMargin);

    for (const MeshRenderer* renderer :
         Scene::Get().FindObject("/City/Sectors")->GetComponentsInChildren<MeshRenderer>(Include::Inactive))
    {
        if (!renderer->IsStatic || !renderer->Model)
            continue;
        const Mat4& placement = renderer->Object().WorldMatrix();
        const Mesh& mesh = renderer->Model->Shape;
        const auto corner = [&](std::size_t index) {
            return Vec3(placement * glm::vec4(mesh.Vertices[mesh.Indices[index]].Position, 1));
        };
        // Starts at the margin, so that only something nearer replaces it and sets the place named
        // in the message.
        float clearance = NavigationMesh::WallMargin;
        Vec2 nearest{};
        for (std::size_t index = 0; index < mesh.Indices.size(); index += 3)
        {
            const std::vector<Vec2> footprint =
                FootprintBetween({corner(index), corner(index + 1), corner(index + 2)}, KneeHeight, SoldierHeight);
            // Emptiness is tested first, as triangles wholly below the knee or above the soldier
            // leave no footprint to measure.
            if (!footprint.empty() && walkable.Clearance(footprint) < clearance)
                clearance = walkable.Clearance(footprint), nearest = footprint[0];
        }
        EXPECT_GE(clearance, NavigationMesh::WallMargin - Tolerance)
            << renderer->Object().Path() << " at " << Describe(FromMap(nearest));
    }
}

TEST_F(CityTest, NothingThatStaysSolidHidesTheHordeFromTheSquadAlongTheWholeRoute)
{
    constexpr float LookEvery = 3;
    constexpr float GroundStep = 3;
    Sightlines sightlines;
    const SceneObject& eye = *Squad().Find("Camera");
    Manager().OnInGameSetting();
    ecs::World::Get().FindSystem<ZombieSpawnerSystem>()->Enabled = false;

    // Far from everywhere, so that the first call looks round.
    Vec3 lastLook(1e6f);
    const auto lookRound = [&] {
        if (glm::distance(lastLook, Squad().Position()) < LookEvery)
            return;
        lastLook = Squad().Position();
        const Frustum view = eye.GetComponent<Camera>()->ViewFrustum();
        // Snapped to multiples of the step, so that successive looks examine the same spots: x =
        // 10 becomes 9.
        const Vec3 middle = glm::round(Squad().Position() / GroundStep) * GroundStep;
        for (float x = -SightRange; x <= SightRange; x += GroundStep)
            for (float z = -SightRange; z <= SightRange; z += GroundStep)
            {
                const Vec3 feet = middle + Vec3(x, 0, z);
                const std::optional<Vec3> ground = NavigationSurface::ActiveMesh()->ClosestPoint(feet);
                // A spot counts if the mesh has ground there and the point one unit above it is in
                // view.
                if (ground && glm::distance(*ground, feet) < 0.1f && view.Touches(feet + WorldUp, 0))
                    sightlines.ExpectInSight(eye.Position(), eye.Right(), feet, "the horde");
            }
    };
    for (int sector = 2; sector <= LastSectorLevel; ++sector)
    {
        Manager().SectorSetting(sector);
        WalkTo(PastGate(sector, GateClearance), lookRound);
    }
    WalkTo(PastGate(LastSectorLevel, 40), lookRound);
}

TEST_F(CityTest, NothingThatStaysSolidHidesASoldierWhereverTheSquadCanStand)
{
    Sightlines sightlines;
    Manager().OnInGameSetting();
    game.Run(1);
    const SceneObject& eye = *Squad().Find("Camera");
    // Taken back into the squad's own frame, so that the eye can be worked out for any place and
    // heading without moving the squad.
    const Vec3 eyeOffset = glm::inverse(Squad().Rotation()) * (eye.Position() - Squad().Position());
    const float bodyReach = NavigationMesh::WallMargin - Mover().BodyRadius;
    const auto isKeptIn = [](const SceneObject& soldier) {
        return std::ranges::find(Mover().Bodies, Handle(&soldier)) != Mover().Bodies.end();
    };

    // A full squad, facing as it does through the sector's gate.
    for (int sector = 1; sector <= LastSectorLevel; ++sector)
    {
        const Quat heading = LookRotation(Flattened(GateInto(sector).Forward())).value();
        for (const Vec3& place : Explore(sector).Places())
        {
            std::vector<Vec3> soldiers;
            bool canStand = true;
            for (const Handle<PlayerUnitController> soldier : PlayerController::Instance()->PlayerUnits)
            {
                const Vec3 feet = place + heading * soldier->Object().LocalPosition();
                soldiers.push_back(feet);
                // Where no ground is found, a point far away stands in, so the distance test below
                // fails.
                const Vec3 ground = NavigationSurface::ActiveMesh()->ClosestPoint(feet).value_or(Vec3(1e6f));
                // Only soldiers on the mover's list can rule a place out. The others may overlap
                // scenery, but are still checked for being in sight.
                canStand &= !isKeptIn(soldier->Object()) || glm::distance(ground, feet) < bodyReach;
            }
            if (canStand)
                for (const Vec3& feet : soldiers)
                    sightlines.ExpectInSight(place + heading * eyeOffset, heading * WorldRight, feet, "a soldier");
        }
    }
}

} // namespace
