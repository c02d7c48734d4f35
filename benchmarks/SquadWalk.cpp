#include "Figures.h"
#include "engine/navigation/NavigationMover.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "game/scene/GameManager.h"
#include "game/scene/GateController.h"
#include "game/scene/PlayerController.h"
#include "support/engine/Yards.h"
#include "support/game/HeadlessGame.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace engine;

namespace
{

constexpr float FrameSeconds = 1.0f / 60;
/// Each start is pushed so long, and must have got somewhere in all but the first second of it.
constexpr float PushSeconds = 4;
constexpr float SettleSeconds = 1;
constexpr float LeastProgress = 1;
/// The starts lie on a grid of this spacing within WayReach of the way, and PropReach beyond every prop's sides.
constexpr float GridSpacing = 2;
constexpr float WayReach = 8;
constexpr float PropReach = 3.5f;
/// Beyond the gates at each end of a sector's way, where it begins and ends.
constexpr float PastGate = 3;
/// The last sector has no gate out: its way runs so far beyond its gate.
constexpr float LastWayLength = 40;

/// A push that meets a wall or a closed gate nearer to square on than this, in degrees, stops, and so counts for
/// neither figure's fault; the mover's own rounding allowance is half a degree.
constexpr float SquareDegrees = NavigationMover::SquareDegrees + 0.5f;
/// How far ahead of a stopped middle a wall counts as met.
constexpr float MetWithin = 0.5f;

/// For the drift: starts so far before a gate's line, so far apart across it and so far to each side of its middle.
constexpr float DriftBefore = 4;
constexpr float DriftSpacing = 0.25f;
constexpr float DriftAcross = 24;
constexpr std::array DriftAngles{-10.0f, -5.0f, 0.0f, 5.0f, 10.0f};

bool IsTracing()
{
    return std::getenv("SQUAD_WALK_TRACE") != nullptr;
}

Vec3 Turned(Vec3 direction, float degrees)
{
    const float turn = glm::radians(degrees);
    return {direction.x * std::cos(turn) + direction.z * std::sin(turn), 0,
            direction.z * std::cos(turn) - direction.x * std::sin(turn)};
}

/// The middle's positions after each second's settling and at the end, pushed from `start` along `direction` at the
/// squad's speed.
std::pair<Vec3, Vec3> Pushed(NavigationMover& mover, Vec3 start, Vec3 direction, float speed)
{
    mover.SetEnabled(false);
    mover.Object().SetPosition(start);
    mover.SetEnabled(true);
    Vec3 settled;
    for (int frame = 1; frame <= RoundToInt(PushSeconds / FrameSeconds); ++frame)
    {
        mover.Move(direction * speed * FrameSeconds);
        if (frame == RoundToInt(SettleSeconds / FrameSeconds))
            settled = mover.Object().Position();
    }
    return {settled, mover.Object().Position()};
}

/// The wall that a push from `place` along `direction` meets next, if within `reach`.
std::optional<NavigationMesh::Hit> WallAhead(const NavigationMesh& mesh, Vec3 place, Vec3 direction, float reach)
{
    const NavigationMesh::GateSet closed = NavigationGate::Closed();
    const std::optional<NavigationMesh::Place> from = mesh.Locate(place, closed);
    if (!from)
        return std::nullopt;
    return mesh.Raycast(*from, from->Point + direction * reach, closed);
}

bool IsSquareOn(const NavigationMesh::Hit& hit, Vec3 direction)
{
    return glm::dot(-direction, hit.Normal) >= std::cos(glm::radians(SquareDegrees));
}

/// Whether `point` is on a post's round footprint, which the squad slips round rather than stops at.
bool IsAtPost(const NavigationMesh& mesh, Vec3 point)
{
    constexpr float Near = 0.1f;
    return std::ranges::any_of(mesh.Posts(), [&](const NavigationMesh::Post& post) {
        return glm::distance(Flattened(point), post.Center) < post.Radius + Near;
    });
}

/// Whether a middle that stopped at `place` met a wall or a closed gate square on, or stands in a corner that is closed
/// on both sides of its push.
bool IsRightlyStopped(const NavigationMesh& mesh, Vec3 place, Vec3 direction)
{
    const std::optional<NavigationMesh::Hit> ahead = WallAhead(mesh, place, direction, MetWithin);
    if (ahead && IsSquareOn(*ahead, direction) && !IsAtPost(mesh, place + direction * ahead->Distance))
        return true;
    return WallAhead(mesh, place, Turned(direction, 45), 2 * MetWithin) &&
           WallAhead(mesh, place, Turned(direction, -45), 2 * MetWithin);
}

/// The shortest way through a sector, from beyond the gate in to before the gate out.
std::vector<Vec3> WayThrough(int sector)
{
    const auto& gates = GameManager::Instance()->SectorGates;
    const auto beyond = [&](int gate, float distance) {
        const SceneObject& object = gates[gate - 1]->Object();
        return object.Position() + object.Forward() * distance;
    };
    const Vec3 from = sector == 1 ? GameManager::Instance()->StartPoint->Position() : beyond(sector, PastGate);
    const Vec3 to =
        sector == static_cast<int>(gates.size()) ? beyond(sector, LastWayLength) : beyond(sector + 1, -PastGate);
    return NavigationSurface::ActiveMesh()->FindPath(from, to);
}

float DistanceToWay(Vec3 point, const std::vector<Vec3>& way)
{
    float nearest = 1e9f;
    for (std::size_t leg = 1; leg < way.size(); ++leg)
    {
        const Vec3 along = Flattened(way[leg] - way[leg - 1]);
        const float share =
            glm::clamp(glm::dot(Flattened(point - way[leg - 1]), along) / glm::dot(along, along), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(Flattened(point), Flattened(way[leg - 1] + along * share)));
    }
    return nearest;
}

bool IsOnMesh(const NavigationMesh& mesh, Vec3 point)
{
    const std::optional<NavigationMesh::Place> place = mesh.Locate(point, NavigationGate::Closed());
    return place && glm::distance(Flattened(place->Point), Flattened(point)) < 0.05f;
}

/// The grid points within reach of the way, and those round each prop near it.
std::vector<Vec3> StartsIn(const NavigationMesh& mesh, const std::vector<Vec3>& way)
{
    std::vector<Vec3> starts;
    Bounds around{way.front(), way.front()};
    for (const Vec3& corner : way)
        around = around.Joined({corner, corner});
    for (float z = std::floor(around.Min.z - WayReach); z <= around.Max.z + WayReach; z += GridSpacing)
        for (float x = std::floor(around.Min.x - WayReach); x <= around.Max.x + WayReach; x += GridSpacing)
            if (const Vec3 place(x, 0, z); DistanceToWay(place, way) <= WayReach && IsOnMesh(mesh, place))
                starts.push_back(place);
    for (const NavigationBlocker* blocker : Scene::Get().FindAll<NavigationBlocker>())
        for (const Collider* collider : blocker->Object().GetComponents<Collider>())
        {
            const Shape shape = collider->WorldShape();
            const Vec3 half = Vec3(shape.HalfSize.x, 0, shape.HalfSize.z) + shape.Radius + PropReach;
            for (const float across : {-1.0f, 0.0f, 1.0f})
                for (const float along : {-1.0f, 0.0f, 1.0f})
                {
                    const Vec3 place = Flattened(shape.Center + shape.Rotation * (half * Vec3(across, 0, along)));
                    if ((across != 0 || along != 0) && DistanceToWay(place, way) <= WayReach && IsOnMesh(mesh, place))
                        starts.push_back(place);
                }
        }
    return starts;
}

void ShowSquadOf(int soldiers)
{
    PlayerController& squad = *PlayerController::Instance();
    squad.CurrentUnitCount = soldiers;
    squad.OnUnitChange(false);
}

/// The starts in every sector whose middle got nowhere in the last seconds of a push that met no wall square on.
int CountStops(HeadlessGame& game)
{
    PlayerController& squad = *PlayerController::Instance();
    NavigationMover& mover = *squad.PlayerAgent;
    const NavigationMesh& mesh = *NavigationSurface::ActiveMesh();
    int stops = 0;
    for (int sector = 1; sector <= static_cast<int>(GameManager::Instance()->SectorGates.size()); ++sector)
    {
        GameManager::Instance()->SectorSetting(sector);
        game.Step();
        const std::vector<Vec3> starts = StartsIn(mesh, WayThrough(sector));
        for (const int soldiers : {1, 4})
        {
            ShowSquadOf(soldiers);
            for (const Vec3& start : starts)
                for (int eighth = 0; eighth < 8; ++eighth)
                {
                    const Vec3 direction = Turned(WorldForward, eighth * 45.0f);
                    const auto [settled, end] = Pushed(mover, start, direction, squad.Speed);
                    if (glm::distance(settled, end) >= LeastProgress || IsRightlyStopped(mesh, end, direction))
                        continue;
                    ++stops;
                    if (IsTracing())
                        fmt::print(stderr,
                                   "stop: sector {}, {} soldiers from ({:.2f}, {:.2f}) pushed {} degrees, at ({:.2f}, "
                                   "{:.2f})\n",
                                   sector, soldiers, start.x, start.z, eighth * 45, end.x, end.z);
                }
        }
    }
    return stops;
}

/// Whether the wall that a push meets runs on, straight, for RimHalfWidth to either side of where it is met: the
/// middle of a push met at a wall's very end slides off the corner.
bool IsWallOnBothSides(const NavigationMesh& mesh, Vec3 start, Vec3 direction, const NavigationMesh::Hit& hit)
{
    constexpr float RimHalfWidth = 0.5f;
    constexpr float Straight = 0.9998f;
    const Vec3 along(-hit.Normal.z, 0, hit.Normal.x);
    return std::ranges::all_of(std::array{-RimHalfWidth, RimHalfWidth}, [&](float aside) {
        const std::optional<NavigationMesh::Hit> beside =
            WallAhead(mesh, start + along * aside, direction, 2 * DriftBefore);
        return beside && glm::dot(beside->Normal, hit.Normal) > Straight;
    });
}

/// Along the wall that it meets: how far the middle goes in the last seconds of each push within 10 degrees of
/// square on that the mesh would stop, from 4 before `line` and across it, from both sides. The middle of `line` is
/// its position, and its forward axis is square to it.
float WorstDrift(NavigationMover& mover, const NavigationMesh& mesh, const SceneObject& line, float speed)
{
    float worst = 0;
    for (const float side : {-1.0f, 1.0f})
    {
        const Vec3 inward = line.Forward() * -side;
        for (float across = -DriftAcross; across <= DriftAcross; across += DriftSpacing)
        {
            const Vec3 start =
                Flattened(line.Position() + line.Forward() * (side * DriftBefore) + line.Right() * across);
            if (!IsOnMesh(mesh, start))
                continue;
            for (const float angle : DriftAngles)
            {
                const Vec3 direction = Turned(inward, angle);
                // Only a push that meets the rim or the closed gate square on, where it must stop: one that meets the
                // slant of a corner slides off it, and one that meets nothing goes through.
                const std::optional<NavigationMesh::Hit> hit = WallAhead(mesh, start, direction, 2 * DriftBefore);
                if (!hit || !IsSquareOn(*hit, direction) || IsAtPost(mesh, start + direction * hit->Distance) ||
                    !IsWallOnBothSides(mesh, start, direction, *hit))
                    continue;
                const auto [settled, end] = Pushed(mover, start, direction, speed);
                const Vec3 alongWall(-hit->Normal.z, 0, hit->Normal.x);
                const float drift = std::abs(glm::dot(end - settled, alongWall));
                if (IsTracing() && drift > 0.5f)
                    fmt::print(stderr, "drift {:.2f} from ({:.2f}, {:.2f}) at {} degrees\n", drift, start.x, start.z,
                               angle);
                worst = std::max(worst, drift);
            }
        }
    }
    return worst;
}

/// Every gate, open in its sector and closed in the one before; the squad's speed comes out.
float CityDrift(HeadlessGame& game, float& speed)
{
    PlayerController& squad = *PlayerController::Instance();
    speed = squad.Speed;
    ShowSquadOf(4);
    float drift = 0;
    const auto& gates = GameManager::Instance()->SectorGates;
    for (std::size_t gate = 1; gate < gates.size(); ++gate)
        for (const bool isOpen : {true, false})
        {
            GameManager::Instance()->SectorSetting(static_cast<int>(isOpen ? gate + 1 : gate));
            game.Step();
            drift = std::max(drift, WorstDrift(*squad.PlayerAgent, *NavigationSurface::ActiveMesh(),
                                               gates[gate]->Object(), squad.Speed));
        }
    return drift;
}

const Scenario SquadWalk("squad_walk", [] {
    float drift = 0;
    float speed = 0;
    {
        HeadlessGame game;
        game.LaunchToLobby();
        game.Tap("PlayButton");
        Report("squad_stops", CountStops(game), "starts", AtMost(0));
        drift = CityDrift(game, speed);
    }
    // The yards of the mover's tests, from both sides of their wall, with the door open and closed.
    const Yards yards;
    for (const bool isOpen : {true, false})
    {
        yards.Door().SetActive(!isOpen);
        drift = std::max(drift, WorstDrift(yards.Mover(), *yards.Mesh(), yards.Door(), speed));
    }
    Report("wall_drift", drift, "units", AtMost(0.5));
});

} // namespace
