/*
 * Each update feeds the health bars, then either loads a sector or considers one spawn pass.
 * Loading copies a spawn group's data into the members, and a pass combines them with the
 * GameFlowData and SectorDataInfo singletons. A clear IsSectorDataLoad in the game manager is what
 * asks for a load. New zombies go through the command buffer but are counted in ZombieCount at
 * once, and that count decides when the next pass may run and how many it makes.
 */
#include "game/ECS_System/ZombieSpawnerSystem.h"

#include "engine/ecs/Transform.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"
#include "game/scene/SoundManager.h"
#include "game/scene/TableManager.h"
#include "game/scene/UIManager.h"

#include <cmath>

using namespace engine;
using namespace engine::ecs;

namespace
{

/// Zombies nearer to the squad than the root of this get a health bar.
constexpr float NearDistanceSquared = 170;
/// A horde no larger than this is refilled without waiting for the spawn timer.
constexpr int ThinHorde = 20;
// A zombie of speed 5 plays its animation at 0.5.
constexpr float AnimationSpeedPerSpeed = 0.1f;
// Spawn adds a draw below this to Dead_1, so the death states must have consecutive values from
// there on.
constexpr int DeathAnimationCount = 4;

/// The last spawn group of `level` that also has every one of `Also`; the null entity when there is none.
template <class... Also>
Entity FindGroup(World& world, int level)
{
    Entity found;
    world.Each<const SpawnGroupComponent, const Also...>(
        [&](Entity entity, const SpawnGroupComponent& group, const Also&...) {
            if (group.SpawnGroupLevel == level)
                found = entity;
        });
    return found;
}

} // namespace

void ZombieSpawnerSystem::Update(World& world)
{
    // The bars come before the early returns below, so they stay current during an update that
    // loads a sector.
    UpdateBossHpBar(world);
    CollectNearZombies(world);

    auto* flow = world.Singleton<GameFlowData>();
    const auto* sector = world.Singleton<SectorDataInfo>();
    if (!flow || !sector)
        return;
    if (!GameManager::Instance()->IsSectorDataLoad)
    {
        LoadSector(world, *flow);
        return;
    }

    flow->SpawnInitAccumTime += world.DeltaTime();
    // The generator is passed by reference, so each draw of the pass advances the singleton's
    // state. A RandomComponent must exist by the time a pass is due.
    if (IsPassDue(*flow, *sector))
        RunPass({world.Commands(), *flow, world.Singleton<RandomComponent>()->random, *sector});
}

// Health bars

void ZombieSpawnerSystem::UpdateBossHpBar(World& world)
{
    // Spawn writes the same health to CurrentHP and HP, so a new boss starts with the two equal.
    world.Each<const BossTag, const LocalTransform, const ZombieComponent, const ZombieStatComponent>(
        [](BossTag, const LocalTransform& transform, const ZombieComponent& boss, const ZombieStatComponent& stat) {
            UIManager::Instance()->BossHpBarCheckAndUpdate(transform.Position, boss.CurrentHP, stat.HP);
        });
}

void ZombieSpawnerSystem::CollectNearZombies(World& world)
{
    if (!UIManager::IsValid())
        return;
    const Vec3 squad = PlayerController::Instance()->Object().Position();
    // Clearing keeps the vector's capacity, so the list is rebuilt every update mostly without
    // allocating.
    nearZombies_.clear();
    world.Each<const ZombieComponent, const ZombieStatComponent>([&](const ZombieComponent& zombie,
                                                                     const ZombieStatComponent& stat) {
        // Squared distances spare a root: a zombie 13 units away counts as near (169 < 170), one
        // 13.1 away does not (171.61).
        if (!stat.IsBoss && zombie.IsAlive() && DistanceSquared(squad, zombie.CurrentPosition) < NearDistanceSquared)
            nearZombies_.push_back(zombie);
    });
    // Called with an empty list too, so the UI also learns that the last near zombie is gone.
    UIManager::Instance()->OnNearZombie(nearZombies_);
}

// Loading a sector

void ZombieSpawnerSystem::LoadSector(World& world, GameFlowData& flow)
{
    // Set before the group is looked up, so a level without a group is not searched for again in
    // every update.
    GameManager::Instance()->IsSectorDataLoad = true;
    if (flow.PlayingSectorLevel != LastSectorLevel)
        LoadSectorData(world, flow);
    else if (!IsLastSectorDataLoaded)
        LoadLastSectorData(world, flow);
    else
        SelectLastSectorGroup(world);
}

void ZombieSpawnerSystem::LoadSectorData(World& world, GameFlowData& flow)
{
    const Entity group = FindGroup(world, flow.PlayingSectorLevel);
    if (!group)
        return;
    // Level 1 begins a fresh climb, so the last sector must load in full when it is reached again.
    // While the flag is set, zombie stats also come from the table instead of the group's buffer.
    if (flow.PlayingSectorLevel == 1)
        IsLastSectorDataLoaded = false;
    LoadGroup(world, group, flow);
}

void ZombieSpawnerSystem::LoadLastSectorData(World& world, GameFlowData& flow)
{
    IsLastSectorDataLoaded = true;
    const Entity group = FindGroup<Buffer<LastSectorPathDataBuffer>>(world, flow.PlayingSectorLevel);
    if (!group)
        return;
    LoadGroup(world, group, flow);
    const auto& areas = world.Require<Buffer<LastSectorPathDataBuffer>>(group);
    // Kept apart from PathDataBufferArray because DrawPoint still needs these areas after
    // SelectLastSectorGroup has put another group in SpawnGroup.
    LastPathDataBufferArray.assign(areas.begin(), areas.end());
}

void ZombieSpawnerSystem::SelectLastSectorGroup(World& world)
{
    // With BossKillCount at 2, the boss and SpawnGroup come from the group of level 2. The zombie
    // kinds, the pass count and the timer stay as they are, so growth carries on across bosses.
    // Without a matching group the previous boss data remains.
    if (const Entity group = FindGroup(world, GameManager::Instance()->BossKillCount))
        SelectGroup(world, group);
}

void ZombieSpawnerSystem::SelectGroup(World& world, Entity group)
{
    SpawnGroup = world.Require<SpawnGroupComponent>(group);
    BossEntityData = world.Require<BossEntityComponent>(group);
}

void ZombieSpawnerSystem::LoadGroup(World& world, Entity group, GameFlowData& flow)
{
    SelectGroup(world, group);
    ZombieBufferArray = world.Require<Buffer<ZombieEntityBuffer>>(group);
    PathDataBufferArray = world.Require<Buffer<PathDataBuffer>>(group);
    // Zero lets the first pass skip the timer in IsPassDue and restarts the growth of the stats.
    GroupSpawnCount = 0;
    flow.SpawnInitAccumTime = 0;
}

// Spawning

bool ZombieSpawnerSystem::IsPassDue(const GameFlowData& flow, const SectorDataInfo& sector) const
{
    // After the first pass, a horde of 21 waits for the timer while one of 20 does not. Either way
    // there must be room for SpawnInterval zombies: with a maximum of 100 and an interval of 10, a
    // pass can run at 90 zombies but not at 91.
    const bool isWaiting =
        GroupSpawnCount >= 1 && flow.SpawnInitAccumTime <= sector.SpawnCheckTime && flow.ZombieCount > ThinHorde;
    return !isWaiting && sector.SpawnInterval <= sector.MaxZombieCount - flow.ZombieCount;
}

void ZombieSpawnerSystem::RunPass(const Pass& pass)
{
    pass.Flow.SpawnInitAccumTime = 0;
    // Raised before anything is created, so the first pass already grows stats by one step.
    ++GroupSpawnCount;
    // Measured before the boss is made, so the boss takes no place from the others and its pass
    // ends one above MaxZombieCount.
    const int freePlaces = pass.Sector.MaxZombieCount - pass.Flow.ZombieCount;

    // An ApearOrder of 3 brings the boss in pass 4. If IsBossCreate is still set then, it comes in
    // the first later pass that finds the flag clear.
    const bool isBossDue = GroupSpawnCount > BossEntityData.ApearOrder && !pass.Flow.IsBossCreate;
    if (isBossDue)
        CreateBoss(pass, PathDataBufferArray.at(0).CreatePosition);

    // Carried from one zombie to the next as the fallback of DrawKind; the first zombie falls back
    // to kind 0.
    std::size_t kind = 0;
    for (int i = 0; i < freePlaces; ++i)
    {
        const Vec3 point = DrawPoint(pass);
        kind = DrawKind(pass.Random, kind);
        CreateZombie(ZombieBufferArray.at(kind), pass, point);
    }

    // One effect plays at a time, so the groan would cut off the boss's alarm, or the fanfare that opened the sector.
    if (!isBossDue && GroupSpawnCount > 1)
        SoundManager::Instance()->OnPlaySFX(SfxType::ZombieSpawn);
}

Vec3 ZombieSpawnerSystem::DrawPoint(const Pass& pass) const
{
    // The levels differ once SelectLastSectorGroup has borrowed a group for its boss. The areas
    // then come from the last sector's own list, so zombies do not appear in the borrowed group's
    // sector.
    const bool isOwnGroup = SpawnGroup.SpawnGroupLevel == pass.Flow.PlayingSectorLevel;
    const std::vector<PathDataBuffer>& areas = isOwnGroup ? PathDataBufferArray : LastPathDataBufferArray;
    const PathDataBuffer& area = areas.at(pass.Random.IndexBelow(areas.size()));
    const float x = pass.Random.Offset(area.CreateRandomRange.x);
    const float z = pass.Random.Offset(area.CreateRandomRange.z);
    return area.CreatePosition + Vec3(x, 0, z);
}

std::size_t ZombieSpawnerSystem::DrawKind(XorShift& random, std::size_t previous) const
{
    // The shares are summed until they reach the draw. With shares of 0.5, 0.3 and 0.2, a draw of
    // 0.6 passes 0.5 and stops at 0.8, which gives kind 1.
    const float draw = random.Fraction();
    float sum = 0;
    for (std::size_t kind = 0; kind < ZombieBufferArray.size(); ++kind)
    {
        sum += ZombieBufferArray[kind].CreateRate;
        if (sum >= draw)
            return kind;
    }
    return previous;
}

ZombieSpawnerSystem::Stats ZombieSpawnerSystem::Grown(Stats stats, const SectorDataInfo& sector) const
{
    // Growth compounds per pass: a rate of 1.1 in pass 3 multiplies by 1.331. Speed is left alone.
    const auto growth = [this](double rate) { return static_cast<float>(std::pow(rate, GroupSpawnCount)); };
    return {stats.Hp * growth(sector.ZombieHpIncreaseRate), stats.Atk * growth(sector.ZombieAtkIncreaseRate),
            stats.Speed};
}

ZombieSpawnerSystem::Stats ZombieSpawnerSystem::FinalStats(ZombieType kind)
{
    const ZombieData& row = TableManager::Instance()->ZombieDataDictionary.At(kind);
    return {row.Hp, row.Atk, row.Speed};
}

void ZombieSpawnerSystem::CreateZombie(const ZombieEntityBuffer& zombieStat, const Pass& pass, Vec3 createPoint) const
{
    const Stats base = IsLastSectorDataLoaded
                           ? FinalStats(zombieStat.StatType)
                           : Stats{zombieStat.ZombieHP, zombieStat.ZombieATK, zombieStat.ZombieSpeed};
    Spawn(pass, zombieStat.EntityPrefab, createPoint, Grown(base, pass.Sector), false);
}

void ZombieSpawnerSystem::CreateBoss(const Pass& pass, Vec3 createPoint) const
{
    // Outside the last sector the boss keeps its group's figures without growth; after the last
    // sector has loaded, the table's figures grow with the passes.
    Stats stats = IsLastSectorDataLoaded ? Grown(FinalStats(BossEntityData.StatType), pass.Sector)
                                         : Stats{BossEntityData.BossHP, BossEntityData.BossATK, 0};
    // Replaces both the table's speed and the 0 above, so the boss's speed comes from its group in
    // either case.
    stats.Speed = BossEntityData.BossSpeed;
    Spawn(pass, BossEntityData.EntityPrefab, createPoint, stats, true);
    pass.Flow.IsBossCreate = true;
    SoundManager::Instance()->OnPlaySFX(SfxType::SectorAlarm);
}

void ZombieSpawnerSystem::Spawn(const Pass& pass, Entity prefab, Vec3 point, Stats stats, bool isBoss) const
{
    const Entity zombie = pass.Commands.Instantiate(prefab);
    const int death = static_cast<int>(ZombieState::Dead_1) + pass.Random.IndexBelow(DeathAnimationCount);
    pass.Commands.Put(zombie, ZombieComponent{.ThisEntity = zombie,
                                              .Atk = stats.Atk,
                                              .CurrentHP = stats.Hp,
                                              .MaxHP = stats.Hp,
                                              .CurrentPosition = point,
                                              .SpawnedSectorNumber = SpawnGroup.SpawnGroupLevel});
    pass.Commands.Put(zombie, ZombieStatComponent{.IsBoss = isBoss,
                                                  .RandomDeadIndex = death,
                                                  .AnimationSpeed = stats.Speed * AnimationSpeedPerSpeed,
                                                  .Speed = stats.Speed,
                                                  .HP = stats.Hp});
    pass.Commands.Put<ZombieTag>(zombie);
    if (isBoss)
        pass.Commands.Put<BossTag>(zombie);
    pass.Commands.Put(zombie, LocalTransform{point});
    // Counted now rather than when the commands run, so the next IsPassDue sees it.
    // ZombieDeadSystem takes one off for each kill.
    ++pass.Flow.ZombieCount;
}
