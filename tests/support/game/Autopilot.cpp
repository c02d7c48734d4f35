/*
 * Plays the game the way a person would, through button taps and the stick. StartRun, Fight and
 * CollectReward follow one another in a run. Within Fight, React looks at the game every 0.2
 * seconds: it answers panels, or else surveys the zombies, picks a goal and pushes the stick in
 * the direction that scores best. The goal, the nearest approach to it and the time without
 * progress are kept between reactions, to notice when the squad is stuck.
 */
#include "support/game/Autopilot.h"

#include "engine/ecs/Transform.h"
#include "engine/navigation/Agent.h"
#include "engine/navigation/NavigationMover.h"
#include "engine/navigation/NavigationSurface.h"
#include "game/ECS_ComponentData/SpawnGroupComponentData.h"
#include "game/ECS_System/ZombieSpawnerSystem.h"
#include "game/scene/FieldItemController.h"
#include "game/scene/Freeze.h"
#include "game/scene/GameManager.h"
#include "game/scene/GateController.h"
#include "game/scene/PlayerController.h"
#include "game/scene/TableManager.h"
#include "support/game/Battlefield.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace engine::ecs;

namespace
{

constexpr float ReactionSeconds = 0.2f;
/// How far ahead it plays each possible move through.
constexpr float LookAheadSeconds = 0.6f;
constexpr int DirectionCount = 16;
/// Items and zombies farther away than this are off the screen.
constexpr float SightRange = 16;
/// From the squad's middle to the outside of its soldiers.
constexpr float SquadRadius = 1.7f;
/// The gap at which a zombie stops being a worry.
constexpr float ComfortableGap = 3.5f;

// What a move is worth, against 1 for walking straight at the goal.
constexpr float TouchPenalty = 3;
constexpr float WallPenalty = 0.6f;
constexpr float SteadinessBonus = 0.15f;
/// Getting no nearer than this to where it is going in so long, it is cornered.
constexpr float StillDistance = 1;
// At 0.2 seconds a reaction, that is about twenty reactions without progress.
constexpr float CorneredSeconds = 4;

const PlayerController& Squad()
{
    return *PlayerController::Instance();
}

bool IsWanted(const FieldItemController& item)
{
    if (!item.Object().IsActiveInHierarchy() || item.IsUsed)
        return false;
    // A unit is worth walking to only if the squad has room for it, the gold covers it and its
    // sector has been reached. Other items need no such check.
    if (item.ItemType == FieldItemType::UNIT)
        return Squad().CurrentUnitCount < TableManager::Instance()->UnitMaxCount &&
               item.UseValue <= static_cast<float>(GameManager::Instance()->PlayerGold) &&
               item.SectorNumber <= Battlefield::FlowData().PlayingSectorLevel;
    return true;
}

/// Halfway between the sector's gate and the place where its boss appears.
Vec3 SectorMiddle(int level)
{
    // Levels count from 1 and the gates from 0, hence the level - 1 below.
    Vec3 lair;
    World::Get().Each<const SpawnGroupComponent, const Buffer<PathDataBuffer>>(
        [&](const SpawnGroupComponent& group, const Buffer<PathDataBuffer>& areas) {
            if (group.SpawnGroupLevel == level)
                lair = areas.front().CreatePosition;
        });
    return glm::mix(GameManager::Instance()->SectorGates.at(level - 1)->Object().Position(), lair, 0.5f);
}

/// The direction in which the way to `goal` begins.
Vec3 WayTo(Vec3 from, Vec3 goal)
{
    constexpr float Reached = 0.5f;
    // Corners within 0.5 of the squad are passed over: a path may begin where the squad stands,
    // and a vector of no length can't be normalised. If no corner is left, the way is zero and
    // only danger steers the squad.
    for (const Vec3& corner : NavigationSurface::ActiveMesh()->FindPath(from, goal))
        if (glm::length(Flattened(corner - from)) > Reached)
            return glm::normalize(Flattened(corner - from));
    return {};
}

} // namespace

void Autopilot::StartRun()
{
    game_.Tap("PlayButton");
}

float Autopilot::Fight(float limitSeconds, const FunctionRef<bool()>& isDone)
{
    float seconds = 0;
    // Time is counted in whole reactions, so the result can exceed the limit: 0.5 seconds take
    // three reactions and return 0.6.
    for (; seconds < limitSeconds && GameManager::Instance()->IsPlayingGame && !isDone(); seconds += ReactionSeconds)
    {
        React();
        game_.Run(ReactionSeconds);
    }
    // Otherwise the last push would outlast the fight.
    game_.ReleaseStick();
    return seconds;
}

void Autopilot::CollectReward()
{
    constexpr float Patience = 0.5f;
    constexpr int MostTries = 40;
    // Gives up without a word after 40 tries of half a second, 20 seconds of play. Each button is
    // tested just before its tap, since the tap before it may have changed the screen.
    for (int tries = 0; tries < MostTries && !game_.CanTap("PlayButton"); ++tries)
    {
        for (const char* button : {"AdvertisementCloseButton", "ReviewNoButton", "ResultCollectButton"})
            if (game_.CanTap(button))
                game_.Tap(button);
        game_.Run(Patience);
    }
}

void Autopilot::React()
{
    if (AnswerPanels())
        return;
    squad_ = Squad().Object().Position();
    SurveyThreats();
    const std::optional<Vec3> goal = ChooseGoal();
    const Vec3 way = goal ? WayTo(squad_, *goal) : Vec3();
    // Cornered by the horde, a player stops weighing the danger of each step and pushes out along the way.
    const float distance = goal ? glm::distance(*goal, squad_) : 0;
    // The clock restarts when there is no goal, when the goal has moved by more than 1, or when
    // the squad has come more than 1 nearer than before. With nearest_ at 10, a distance of 9.5
    // lets the clock run on, while 8.9 restarts it. As goal_ stays put in between, the small moves
    // of a walking boss add up until they count.
    if (!goal || glm::distance(*goal, goal_) > StillDistance || distance < nearest_ - StillDistance)
    {
        goal_ = goal.value_or(Vec3());
        nearest_ = distance;
        stillSeconds_ = 0;
    }
    stillSeconds_ += ReactionSeconds;
    // ChooseDirection still reads the previous direction_ while it picks the new one.
    direction_ = ChooseDirection(way, stillSeconds_ > CorneredSeconds);

    const SceneObject& view = Squad().Object();
    // The stick works relative to the squad's object, so the world direction is split into its
    // right and forward parts.
    game_.PushStick({glm::dot(direction_, view.Right()), glm::dot(direction_, view.Forward())});
}

bool Autopilot::AnswerPanels()
{
    // True for as long as the game is frozen, even if no button could be tapped, so that React
    // doesn't steer meanwhile.
    if (!IsGameFrozen())
        return false;
    game_.ReleaseStick();
    for (const char* button : {"AdvertisementCloseButton", "ItemOfferTakeButton", "WeaponOfferTakeButton"})
        if (game_.CanTap(button))
            game_.Tap(button);
    return true;
}

// Items in sight come first, then the sector's middle until the squad is inside, then the boss.
// Nothing is returned once the squad is near enough, which leaves it free to dodge.
std::optional<Vec3> Autopilot::ChooseGoal() const
{
    if (std::optional<Vec3> item = NearestWantedItem())
        return item;

    const GameFlowData& flow = Battlefield::FlowData();
    const Vec3 middle = SectorMiddle(flow.PlayingSectorLevel);
    const bool hasGateToPass = !flow.IsEnterPlayerInSector && GameManager::Instance()->BossKillCount == 0;
    if (hasGateToPass)
        return middle;

    // Soldiers fire at whatever is nearest, so the boss has to be well within range to get its share.
    constexpr float BossRangeShare = 0.7f;
    const auto* boss = World::Get().Find<ZombieComponent>(Battlefield::Boss());
    const Vec3 goal = boss ? boss->CurrentPosition : middle;
    // Without a boss, 8 units from the middle will do.
    const float nearEnough = boss ? Battlefield::Weapon().FireDistance * BossRangeShare : SightRange / 2;
    return glm::distance(goal, squad_) > nearEnough ? std::optional(goal) : std::nullopt;
}

std::optional<Vec3> Autopilot::NearestWantedItem() const
{
    const GameManager& game = *GameManager::Instance();
    std::optional<Vec3> nearest;
    for (const auto* items : {&game.FieldItemList, &game.FieldUnitItemList})
    {
        for (const Handle<FieldItemController>& item : *items)
        {
            const float distance = glm::distance(item->Object().Position(), squad_);
            // The first candidate has to beat the sight range, later ones the best so far; on a
            // tie the earlier item stays.
            if (IsWanted(*item) && distance < (nearest ? glm::distance(*nearest, squad_) : SightRange))
                nearest = item->Object().Position();
        }
    }
    return nearest;
}

void Autopilot::SurveyThreats()
{
    // Gathered once per reaction, because ChooseDirection asks for the danger of up to 36 places.
    threats_.clear();
    World::Get().Each<const ZombieComponent, const ZombieStatComponent, const AgentShape>(
        [&](const ZombieComponent& zombie, const ZombieStatComponent& stat, const AgentShape& shape) {
            if (glm::distance(zombie.CurrentPosition, squad_) < SightRange)
                threats_.push_back({zombie.CurrentPosition, shape.Radius, stat.Speed});
        });
}

float Autopilot::Danger(Vec3 place, float secondsAhead) const
{
    float danger = 0;
    for (const Threat& threat : threats_)
    {
        // Takes the worst case, that the zombie heads straight for this place all the while. One
        // of radius 0.6 and speed 4, 6 away and 0.6 seconds ahead, leaves 6 - 2.4 - 0.6 - 1.7 =
        // 1.3. That is a closeness of 0.63 and, if it is alone, a danger of 0.5.
        const float gap =
            glm::distance(threat.Position, place) - threat.Speed * secondsAhead - threat.Radius - SquadRadius;
        // Zero from a gap of 3.5 up, 1 at touch, and at most 2 when overlapping. Cubing makes one
        // zombie close by outweigh several at a distance.
        const float closeness = std::clamp(1 - gap / ComfortableGap, 0.0f, 2.0f);
        danger += closeness * closeness * closeness;
    }
    return std::sqrt(danger);
}

Vec3 Autopilot::ChooseDirection(Vec3 wanted, bool isCornered) const
{
    const NavigationMover& mover = *Squad().PlayerAgent;
    const float stride = Squad().Speed * LookAheadSeconds;
    const auto worth = [&](Vec3 direction) {
        // Reach says where the mover would end up, so made is the share of the stride that walls
        // leave: length 1 in the open, near 0 head-on against a wall.
        const Vec3 end = mover.Reach(squad_, direction * stride);
        const Vec3 made = Flattened(end - squad_) / stride;
        // The halfway point counts too, or a move could pass right by a zombie to a quiet end.
        const float danger =
            isCornered ? 0
                       : std::max(Danger(end, LookAheadSeconds), Danger((squad_ + end) / 2.0f, LookAheadSeconds / 2));
        // In the open and without danger, walking straight at the goal scores 1, plus 0.15 if that
        // was already the direction. A fully blocked move loses 0.6. Without a goal the steadiness
        // bonus vanishes as well, so old motion doesn't carry on by itself.
        return glm::dot(made, wanted) + SteadinessBonus * glm::dot(direction, direction_) * glm::length(wanted) -
               WallPenalty * glm::distance(made, direction) - TouchPenalty * danger;
    };

    // Standing still is the first candidate, and a move must score strictly better to replace it.
    Vec3 best;
    float bestWorth = worth(best);
    // The extra round tries the wanted way itself, which can fall between the 16 directions, as
    // they are 22.5 degrees apart.
    for (int i = 0; i <= DirectionCount; ++i)
    {
        const float degrees = 360.0f * static_cast<float>(i) / DirectionCount;
        const Vec3 direction = i < DirectionCount ? FromEuler({0, degrees, 0}) * WorldForward : wanted;
        if (const float candidate = worth(direction); candidate > bestWorth)
        {
            best = direction;
            bestWorth = candidate;
        }
    }
    return best;
}
