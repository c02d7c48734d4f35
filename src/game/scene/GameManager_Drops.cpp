/*
 * Counts kills, pays gold for them and decides when a weapon or a box falls. Each report of kills
 * raises separate weapon and box counters, and either the counter or its elapsed time can set off
 * a drop. A drop clears its own counter and time, picks a spawn point near the squad, draws the
 * content from the tables and sets up a field item there. Points are shared through the manager's
 * two lists, and a chosen one leaves its list.
 */
#include "game/scene/GameManager.h"

#include "engine/core/DataError.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/scene/FieldItemController.h"
#include "game/scene/GameDataManager.h"
#include "game/scene/ItemSpwanPoint.h"
#include "game/scene/PlayerController.h"
#include "game/scene/ResourceManager.h"
#include "game/scene/TableManager.h"
#include "game/scene/UIManager.h"

#include <algorithm>

using namespace engine;

namespace
{

/// Only this many of the nearest points within the squad's reach are considered.
constexpr std::ptrdiff_t DropCandidateCount = 10;
/// Any nearer, and a soldier would take the drop before the player has seen it.
constexpr float LeastDropDistance = 4;

float SquaredDistanceToSquad(const ItemSpwanPoint& point)
{
    // Left squared because callers only compare distances, so limits must be squared as well.
    return DistanceSquared(point.GetPosition(), PlayerController::Instance()->Object().Position());
}

/// Whether the squad can walk there now: a closed gate bars its way.
bool IsWithinReach(Handle<ItemSpwanPoint> point)
{
    const Asset<NavigationMesh> mesh = NavigationSurface::ActiveMesh();
    return !mesh->FindPath(PlayerController::Instance()->Object().Position(), point->GetPosition(),
                           NavigationGate::Closed())
                .empty();
}

bool IsOnScreen(Handle<ItemSpwanPoint> point)
{
    const std::optional<Vec2> pixel = Camera::Main()->WorldToScreenPoint(point->GetPosition());
    // Clamping leaves a pixel unchanged only if it is inside the screen, edges included. On a 1920
    // by 1080 screen, (2000, 500) clamps to (1920, 500) and so fails. A point with no projection
    // fails too.
    return pixel && glm::clamp(*pixel, Vec2(0), Screen::Get().Size) == *pixel;
}

bool IsOnScreenAndClearOfSquad(Handle<ItemSpwanPoint> point)
{
    // The limit is 4 * 4 = 16: a point 3 along x and 2 along z from the squad gives 13 and is too
    // near.
    return SquaredDistanceToSquad(*point) >= LeastDropDistance * LeastDropDistance && IsOnScreen(point);
}

FieldItemController& CreateItem(const ObjectTemplate& itemTemplate, SceneObject& parent)
{
    auto* item = itemTemplate.Instantiate(&parent).GetComponent<FieldItemController>();
    // A prefab without the component is a data mistake, reported with the template's path.
    if (!item)
        throw DataError(itemTemplate.Path() + ": a drop needs a FieldItemController");
    return *item;
}

} // namespace

void GameManager::OnIncreaseKillCount(int count, bool isInit)
{
    // Starting over reloads gold from the saved data and ignores count, whether or not a game is
    // being played.
    if (isInit)
    {
        PlayerGold = GameDataManager::Instance()->CachedGold;
        TotalKillCount = DropBoxKillCount = DropWeaponKillCount = 0;
        DropBoxAccumTime = DropWeaponAccumTime = 0;
        return;
    }
    if (!IsPlayingGame)
        return;

    const OrvaneGame::TableSector& sector = *CurrentSectorData;
    TotalKillCount += count;
    DropBoxKillCount += count;
    DropWeaponKillCount += count;
    // Widened before multiplying, so that a large count times the reward is not worked out in int.
    AddPlayerGold(static_cast<long long>(count) * sector.KILL_REWARD);
    UIManager::Instance()->RefreshInGameGold();

    // The two kill limits compare differently: with both cycle counts at 20, the weapon is due on
    // the 20th kill and the box on the 21st.
    if (DropWeaponKillCount >= sector.WEAPON_DROP_CYCLE_COUNT || DropWeaponAccumTime >= sector.WEAPON_DROP_CYCLE_TIME)
        DropWeapon();
    if (DropBoxKillCount > sector.BOX_DROP_CYCLE_COUNT || DropBoxAccumTime >= sector.BOX_DROP_CYCLE_TIME)
        DropBox();
}

void GameManager::AddPlayerGold(long long amount)
{
    // Saturates, so a huge amount stops at the limit instead of wrapping round to a debt.
    PlayerGold = SaturatingAdd(PlayerGold, amount);
}

void GameManager::DropWeapon()
{
    // Must be read before the counter is cleared. When both limits are reached together, the drop
    // counts as due to kills.
    const bool isDueToTime = DropWeaponKillCount < CurrentSectorData->WEAPON_DROP_CYCLE_COUNT;
    // Cleared before a point is sought, so a drop that finds none is forfeited and a whole new
    // cycle begins. Kills beyond the limit are not carried over.
    DropWeaponKillCount = 0;
    DropWeaponAccumTime = 0;
    ItemSpwanPoint* point = OnFindNearDropPoint(DropItemType::WEAPON);
    if (!point)
        return;

    // On the way back to the best sector, the player gets that sector's weapons.
    const TableManager& tables = *TableManager::Instance();
    const int best = GameDataManager::Instance()->CachedHighScoreSector;
    // With a best sector of 7, a run in sector 3 draws from sector 7's weapon table. Boxes keep to
    // the current sector.
    const auto& sector = CurrentSectorData->SECTOR_LEVEL < best ? tables.SectorDictionaty.At(best) : *CurrentSectorData;
    const WeaponDetailType kind = tables.GetRandomDropWeapon(sector.WEAPON_DROP_INDEX);

    FieldItemController& item = CreateWeaponItem(kind);
    item.OnDataSetting(FieldItemType::WEAPON, static_cast<float>(tables.GetWeaponIndex(kind)), *point,
                       isDueToTime ? tables.WeaponTimeOfferRate : tables.WeaponCountOfferRate, kind);
    item.OnInitSetting();
}

void GameManager::DropBox()
{
    DropBoxKillCount = 0;
    DropBoxAccumTime = 0;
    ItemSpwanPoint* point = OnFindNearDropPoint(DropItemType::BOX);
    if (!point)
        return;

    const FieldItem content = TableManager::Instance()->GetRandomItem(CurrentSectorData->BOX_DROP_INDEX);
    FieldItemController& item = CreateItem(*ResourceManager::Instance()->PrefabDropItemBox, Object());
    item.OnDataSetting(content.ItemType, content.Value, *point);
    item.OnInitSetting();
}

FieldItemController& GameManager::CreateWeaponItem(WeaponDetailType kind)
{
    return CreateItem(*ResourceManager::Instance()->PrefabDropWeaponDictionary.At(kind), Object());
}

ItemSpwanPoint* GameManager::OnFindNearDropPoint(DropItemType type)
{
    List<ItemSpwanPoint>& points = type == DropItemType::BOX ? SpawnBoxPointList : SpawnWeaponPointList;
    // Sorted anew on each call, because the squad has moved since the last one.
    std::ranges::sort(points, [](auto a, auto b) { return CompareDistWithPlayer(*a, *b) < 0; });
    List<ItemSpwanPoint> candidates;
    // Stops at ten reachable points, which also bounds the path searches when many are near.
    for (auto point = points.begin(); point != points.end() && std::ssize(candidates) < DropCandidateCount; ++point)
        if (IsWithinReach(*point))
            candidates.push_back(*point);
    if (candidates.empty())
        return nullptr;

    // Candidates are still in order of distance, so each search yields the nearest match: first
    // visible and not too close, then merely visible, then simply the nearest reachable.
    auto chosen = std::ranges::find_if(candidates, IsOnScreenAndClearOfSquad);
    if (chosen == candidates.end())
        chosen = std::ranges::find_if(candidates, IsOnScreen);
    if (chosen == candidates.end())
        chosen = candidates.begin();

    ItemSpwanPoint* point = chosen->Get();
    // Off the list, the point cannot be chosen for another drop. The handle compared against lives
    // in candidates, so erasing from points does not disturb it.
    std::erase(points, *chosen);
    return point;
}

int GameManager::CompareDistWithPlayer(const ItemSpwanPoint& a, const ItemSpwanPoint& b)
{
    const float toA = SquaredDistanceToSquad(a);
    const float toB = SquaredDistanceToSquad(b);
    // Gives -1, 0 or 1: squared distances 9 and 16 make 0 - 1 = -1, so a comes first.
    return (toA > toB) - (toA < toB);
}

float GameManager::RandomValue(float min, float max)
{
    return Random::Get().Range(min, max);
}

int GameManager::RandomValue(int min, int max)
{
    // The added one lets max itself come up: (1, 3) asks for Range(1, 4). max must stay below the
    // largest int.
    return Random::Get().Range(min, max + 1);
}

Vec3 GameManager::GetPlusDirectionY(Vec3 dir, float angle)
{
    return FromEuler({0, angle, 0}) * dir;
}
