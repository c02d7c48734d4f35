#pragma once

#include "engine/ecs/World.h"
#include "game/ECS_ComponentData/GameManagerComponentData.h"
#include "game/ECS_ComponentData/SpawnGroupComponentData.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"

#include <vector>

/// Keeps the playing sector full of zombies, brings its boss, and feeds the health bars. It runs in the fixed step,
/// and the game manager enables it only for the length of a run.
class ZombieSpawnerSystem : public engine::ecs::System
{
public:
    void Update(engine::ecs::World& world) override;

private:
    /// What one spawn pass works with.
    struct Pass
    {
        engine::ecs::CommandBuffer& Commands;
        GameFlowData& Flow;
        XorShift& Random;
        SectorDataInfo Sector;
    };

    struct Stats
    {
        float Hp, Atk, Speed;
    };

    static void UpdateBossHpBar(engine::ecs::World& world);
    void CollectNearZombies(engine::ecs::World& world);

    void LoadSector(engine::ecs::World& world, GameFlowData& flow);
    void LoadSectorData(engine::ecs::World& world, GameFlowData& flow);
    void LoadLastSectorData(engine::ecs::World& world, GameFlowData& flow);
    /// The last sector borrows its next boss from the group whose level is the number of bosses killed there.
    void SelectLastSectorGroup(engine::ecs::World& world);
    void SelectGroup(engine::ecs::World& world, engine::ecs::Entity group);
    void LoadGroup(engine::ecs::World& world, engine::ecs::Entity group, GameFlowData& flow);

    bool IsPassDue(const GameFlowData& flow, const SectorDataInfo& sector) const;
    void RunPass(const Pass& pass);
    engine::Vec3 DrawPoint(const Pass& pass) const;
    /// `previous` when the draw lands beyond the sum of the shares.
    std::size_t DrawKind(XorShift& random, std::size_t previous) const;
    /// Health and attack after the growth of the passes so far.
    Stats Grown(Stats stats, const SectorDataInfo& sector) const;
    static Stats FinalStats(ZombieType kind);

    void CreateZombie(const ZombieEntityBuffer& zombieStat, const Pass& pass, engine::Vec3 createPoint) const;
    void CreateBoss(const Pass& pass, engine::Vec3 createPoint) const;
    void Spawn(const Pass& pass, engine::ecs::Entity prefab, engine::Vec3 point, Stats stats, bool isBoss) const;

    SpawnGroupComponent SpawnGroup;
    BossEntityComponent BossEntityData;
    std::vector<ZombieEntityBuffer> ZombieBufferArray;
    std::vector<PathDataBuffer> PathDataBufferArray;
    std::vector<PathDataBuffer> LastPathDataBufferArray;
    /// Passes since the sector was loaded.
    int GroupSpawnCount = 0;
    bool IsLastSectorDataLoaded = false;
    std::vector<ZombieComponent> nearZombies_;
};
