#pragma once

#include "engine/ecs/World.h"

struct GameFlowData;

/// Counts each corpse as a kill once, clears the sector when it is the boss's, and ages the corpses.
class ZombieDeadSystem : public engine::ecs::System
{
public:
    /// Asks the next update to delete every zombie and corpse. None of them counts as a kill.
    bool IsDeletedZombie = false;

    void OnAllKillZombie() { IsDeletedZombie = true; }

    void Update(engine::ecs::World& world) override;

private:
    void CountKill(GameFlowData& flow, bool isBoss);
    static void DeleteAll(engine::ecs::World& world);

    /// Kills of this update.
    int KillCount = 0;
};
