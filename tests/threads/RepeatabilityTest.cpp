/*
 * Plays the same automatic fight with different seeds and thread counts and compares the final
 * states as raw bits. Each run has a game of its own, and its state is copied into plain numbers
 * before that game is destroyed.
 */
#include "engine/ecs/World.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"
#include "support/game/Autopilot.h"
#include "support/game/Battlefield.h"

#include <gmock/gmock.h>

#include <bit>

using namespace engine;

namespace
{

/// Every number that says where the run stands, bit for bit.
std::vector<std::uint32_t> RunState()
{
    std::vector<std::uint32_t> state;
    // bit_cast accepts only 32-bit values here, and comparing bits leaves no tolerance: even 0.0
    // and -0.0 count as different.
    const auto add = [&](auto... values) { (state.push_back(std::bit_cast<std::uint32_t>(values)), ...); };
    const PlayerController& squad = *PlayerController::Instance();
    const Vec3 place = squad.Object().Position();
    add(place.x, place.z, squad.PlayerHP, GameManager::Instance()->PlayerGold, GameManager::Instance()->GetKillCount());
    // Zombies are added in the order they are visited, so a different order fails the comparison
    // even if the zombies are the same.
    ecs::World::Get().Each<const ZombieComponent>([&](const ZombieComponent& zombie) {
        add(zombie.ThisEntity.Index, zombie.CurrentHP, zombie.CurrentPosition.x, zombie.CurrentPosition.z);
    });
    return state;
}

/// Twenty seconds in a crowded sector. The batches are tiny, so that even its 100 zombies go to the workers.
std::vector<std::uint32_t> StateAfterAFight(std::uint64_t seed, int threads)
{
    HeadlessGame game;
    game.Setup.Seed = seed;
    game.Setup.Jobs = {.Threads = threads, .BatchSize = 8};
    game.LaunchToLobby();
    Battlefield::BuyEverything();
    Autopilot pilot(game);
    pilot.StartRun();
    Battlefield::JumpToSector(8);
    pilot.Fight(20);
    // Shows that a real fight took place, with at least 21 kills; two runs where nothing happened
    // would match too easily.
    EXPECT_GT(GameManager::Instance()->GetKillCount(), 20);
    return RunState();
}

} // namespace

TEST(Repeatability, TheSameSeedAndInputGiveTheSameRunWithOneThreadAndWithEight)
{
    const std::vector<std::uint32_t> alone = StateAfterAFight(7, 1);
    EXPECT_EQ(StateAfterAFight(7, 8), alone);
    // Another seed must change the state, or the equality above would say little.
    EXPECT_NE(StateAfterAFight(8, 1), alone);
}
