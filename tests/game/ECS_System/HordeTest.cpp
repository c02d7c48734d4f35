/*
 * Plays the real battle headless and checks how the horde comes, bites and dies. Tests steer it
 * through state that the running game reads: they change the sector's numbers or a zombie's
 * health, run some frames and look at the counters, the clock and the squad. HordeTest starts with
 * the zombies that the game has spawned and takes the soldiers out of the fight; BiteTest empties
 * the field and places its own attackers.
 */
#include "engine/animation/AnimationParameters.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/Agent.h"
#include "game/ECS_ComponentData/SpawnGroupComponentData.h"
#include "game/scene/GateController.h"
#include "support/game/BattleTest.h"

using namespace engine;
using namespace Battlefield;

namespace
{

class HordeTest : public BattleTest
{
protected:
    /// Out of the fight, so that only the test kills.
    void SetUp() override
    {
        BattleTest::SetUp();
        Squad().ECS_UnitShutDown();
    }

    static SectorDataInfo& Sector() { return *World().Singleton<SectorDataInfo>(); }

    // Spends the count only on living ordinary zombies: it is tested last, so bosses and the dead
    // use none of it. A second call therefore takes others, and a count above the horde's size
    // kills all of it.
    static void KillOrdinary(int count)
    {
        World().Each<ZombieComponent, const ZombieStatComponent>(
            [&](ZombieComponent& zombie, const ZombieStatComponent& stat) {
                if (!stat.IsBoss && zombie.IsAlive() && count-- > 0)
                    zombie.CurrentHP = 0;
            });
    }

    /// Empties the sector again and again, which brings one spawn pass each time.
    ecs::Entity AwaitBoss()
    {
        // The kills come before the look for a boss, and KillOrdinary spares bosses. If none comes
        // within ten seconds, the failure is noted and whatever Boss() finds then is returned.
        EXPECT_TRUE(game.RunUntil(
            [] {
                KillOrdinary(Sector().MaxZombieCount);
                return static_cast<bool>(Boss());
            },
            10));
        return Boss();
    }

    static bool IsPlaying(SfxType sound)
    {
        return Sounds().Audio_SFX->Clip == Sounds().SFX_Clips.at(static_cast<std::size_t>(sound));
    }
};

class BiteTest : public BattleTest
{
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        Clear();
    }
};

} // namespace

TEST(SpawnerRandom, BeginsWithTheBakedWordItself)
{
    XorShift random;
    EXPECT_EQ(random.Next(), 270369u);
    EXPECT_EQ(random.Next(), 67634689u);
    // The largest word is the edge of both ranges. As a float it rounds up to 2^32, so dividing
    // that by 2^32 would give 1, which Fraction must not reach.
    EXPECT_EQ(XorShift{0xFFFFFFFF}.IndexBelow(5), 4);
    EXPECT_LT(XorShift{0xFFFFFFFF}.Fraction(), 1);
}

TEST_F(HordeTest, APassNeedsEnoughFreePlacesAndALargeHordeWaitsForTheTimer)
{
    // No place is free at first. From 26 on both halves of the test work: five dead leave 21,
    // which must wait, and full - 25 = 1 more leaves 20, which need not.
    Sector().MaxZombieCount = FlowData().ZombieCount;
    ASSERT_GE(Sector().MaxZombieCount, 26);
    Sector().SpawnInterval = 5;
    Sector().SpawnCheckTime = 3;
    Sector().ZombieHpIncreaseRate = 2;
    FlowData().IsBossCreate = true;
    const int full = Sector().MaxZombieCount;

    KillOrdinary(4);
    // Longer than the timer still had to run, so here only the fifth free place is missing; with
    // it, the pass comes at once.
    game.Run(4);
    EXPECT_EQ(FlowData().ZombieCount, full - 4);
    KillOrdinary(1);
    game.Run(0.1f);
    EXPECT_EQ(FlowData().ZombieCount, full);

    KillOrdinary(5);
    game.Run(2.5f);
    EXPECT_EQ(FlowData().ZombieCount, full - 5);
    KillOrdinary(full - 25);
    game.Run(0.1f);
    EXPECT_EQ(FlowData().ZombieCount, full);
    // The dead of the last moment still lie there, but a corpse carries no ZombieComponent.
    EXPECT_EQ(World().Count<ZombieComponent>(), full);
}

TEST_F(HordeTest, HealthCompoundsWithEveryPass)
{
    Sector().ZombieHpIncreaseRate = 2;
    FlowData().IsBossCreate = true;
    KillOrdinary(FlowData().ZombieCount);
    game.Run(0.1f);

    std::vector<float> secondPass;
    // Two passes at rate 2 make 2 * 2: a kind baked with 30 has 120 in the second. Added instead
    // of multiplied, the increase would make it 90.
    for (const ZombieEntityBuffer& kind : *World().Singleton<ecs::Buffer<ZombieEntityBuffer>>())
        secondPass.push_back(kind.ZombieHP * 4);
    // Without a zombie the loop below would check nothing and pass.
    ASSERT_GT(World().Count<ZombieComponent>(), 0);
    World().Each<const ZombieComponent>(
        [&](const ZombieComponent& zombie) { EXPECT_THAT(secondPass, testing::Contains(zombie.MaxHP)); });
}

TEST_F(HordeTest, ABossComesWithItsAlarmAndItsDeathOpensTheNextSector)
{
    const ecs::Entity boss = AwaitBoss();
    EXPECT_TRUE(IsPlaying(SfxType::SectorAlarm));
    game.Run(0.1f);
    const float timeLeft = Ui().GetRemainTime();

    Kill(boss);
    game.Run(0.2f);
    EXPECT_EQ(FlowData().PlayingSectorLevel, 2);
    EXPECT_TRUE(Flow().SectorGates[1]->IsGateOpen);
    // The limit is added to what was left, not put in its place; the half second allows for the
    // 0.2 that ran meanwhile.
    EXPECT_NEAR(Ui().GetRemainTime(), timeLeft + Sector().LimitTime, 0.5f);
    EXPECT_TRUE(IsPlaying(SfxType::SectorClear));
    EXPECT_EQ(FlowData().ZombieCount, World().Count<ZombieComponent>());
}

TEST_F(HordeTest, ALaterBossWaitsUntilTheSquadIsThroughItsGate)
{
    Flow().SectorSetting(2);
    const ecs::Entity boss = AwaitBoss();
    const Vec3 lair = World().Require<ZombieComponent>(boss).CurrentPosition;
    game.Run(2);
    EXPECT_EQ(World().Require<ZombieComponent>(boss).CurrentPosition, lair);

    Flow().EnterPlayerInSector();
    game.Run(2);
    EXPECT_GT(glm::distance(World().Require<ZombieComponent>(boss).CurrentPosition, lair), 2);
}

TEST_F(HordeTest, TheLastSectorNeverEndsAndBorrowsTheEarlierBosses)
{
    Flow().SectorSetting(LastSectorLevel);
    // The first boss carries number 10, and the next ones start again at 1. The short run after
    // each kill lets the death be taken in before the next wait.
    for (const int lender : {10, 1, 2})
    {
        const ecs::Entity boss = AwaitBoss();
        EXPECT_EQ(World().Require<ZombieComponent>(boss).SpawnedSectorNumber, lender);
        Kill(boss);
        game.Run(0.05f);
    }
    EXPECT_EQ(Flow().BossKillCount, 3);
    EXPECT_EQ(FlowData().PlayingSectorLevel, LastSectorLevel);
    EXPECT_FALSE(Ui().TimerSwitch);
}

TEST_F(HordeTest, TheDeadFallAreCountedOnceAndGoAfterTwoSeconds)
{
    Clear();
    const ecs::Entity zombie = Place({.Position = {0, 0, 20}});
    const auto state = [&] {
        return static_cast<ZombieState>(
            ecs::AnimationParameterHandle("State").GetInt(World().Require<ecs::AnimationParameterIndex>(zombie),
                                                          World().Require<ecs::AnimationParameterBuffer>(zombie)));
    };
    game.Step();
    EXPECT_EQ(state(), ZombieState::Move);

    Kill(zombie);
    game.Run(1.9f);
    EXPECT_EQ(state(), ZombieState::Dead_1);
    EXPECT_FALSE(World().Has<AgentBody>(zombie));
    game.Run(0.2f);
    EXPECT_FALSE(World().Exists(zombie));
    EXPECT_EQ(Flow().GetKillCount(), 1);
}

TEST_F(HordeTest, ABossThatDiesAfterTheRunWinsNothing)
{
    for (const bool isGivenUp : {false, true})
    {
        Clear();
        Kill(Place({.Position = {0, 0, 20}, .IsBoss = true}));
        game.Step();
        // The step before this comes between the kill and the end of the run, so the boss's death
        // is already under way when the run stops, and its reward must still not be paid.
        isGivenUp ? Flow().OnGameInitialize() : Flow().OnGameResultSetting(false);
        const float timeLeft = Ui().GetRemainTime();
        game.Run(0.1f);
        EXPECT_EQ(FlowData().PlayingSectorLevel, 1);
        EXPECT_EQ(FlowData().ZombieCount, 0);
        EXPECT_EQ(Ui().GetRemainTime(), timeLeft);
    }
}

TEST_F(BiteTest, OnlyOneBiteCountsInEachCooldown)
{
    const float health = Squad().PlayerHP;
    for (const float x : {-3.0f, 3.0f})
        Place({.Position = {x, 0, 0}, .Attack = 1, .Speed = 4});
    ASSERT_TRUE(game.RunUntil([&] { return Squad().PlayerHP < health; }, 3));
    // The first bite starts the cooldown and three more fit into 3.5 of them, four in all. Two
    // zombies with a cooldown each would take up to eight.
    game.Run(Tables().PlayerTakeDamageCoolTime * 3.5f);
    EXPECT_EQ(Squad().PlayerHP, health - 4);
}

TEST_F(BiteTest, TheSquadIsBittenAsOftenAtEveryFrameRate)
{
    // Ten cooldowns and a part, with room for a frame of a tenth of a second either way.
    constexpr float Seconds = 6.3f;
    // Stopped, because eight runs of over seven seconds each could use up the time and end the
    // game.
    Ui().OnTimerControl(false);
    const auto bites = [&](int rate) {
        game.FrameSeconds = 1.0f / static_cast<float>(rate);
        Clear();
        game.Run(1);
        const float health = Squad().PlayerHP;
        Place({.Position = {1, 0, 0}, .Attack = 1});
        EXPECT_TRUE(game.RunUntil([&] { return Squad().PlayerHP < health; }, 2)) << rate;
        game.Run(Seconds);
        return health - 1 - Squad().PlayerHP;
    };
    const float atSixty = bites(60);
    EXPECT_EQ(atSixty, 10);
    for (const int rate : {10, 15, 20, 24, 30, 45, 120})
        EXPECT_EQ(bites(rate), atSixty) << rate << " frames a second";
}

TEST_F(BiteTest, EveryKindGetsItsBiteInFromEverySideOfEveryFormation)
{
    std::vector<ecs::Entity> kinds;
    // Queries skip templates, so the kinds are looked for among all entities.
    for (const ecs::Entity entity : World().AllEntities())
        if (World().IsTemplate(entity) && World().Has<AgentBody>(entity))
            kinds.push_back(entity);
    ASSERT_FALSE(kinds.empty());

    game.FrameSeconds = 0.05f;
    for (int soldiers = 1; soldiers <= TableManager::SquadSize; ++soldiers)
    {
        Squad().CurrentUnitCount = soldiers;
        Squad().OnUnitChange(true);
        for (const ecs::Entity kind : kinds)
            for (const Vec3& side : {WorldForward, WorldRight, -WorldForward})
            {
                Ui().OnTimerSetting(60);
                Clear();
                const float health = Squad().PlayerHP;
                // So slowly that it stops at the very rim.
                Place({.Position = side * 5.0f, .Attack = 0.1f, .Speed = 2, .Template = kind});
                // At speed 2 the 5 units take 2.5 seconds at most, which leaves time for the bite
                // within four.
                EXPECT_TRUE(game.RunUntil([&] { return Squad().PlayerHP < health; }, 4))
                    << soldiers << " soldiers, radius " << World().Require<AgentShape>(kind).Radius;
            }
    }
}

TEST_F(BiteTest, TheRunIsLostWithTheLastSoldier)
{
    // One bite leaves 0.4 of the health and a second would go 0.2 below nothing, so this also
    // shows that health stops at 0.
    Place({.Position = {0, 0, 5}, .Attack = Squad().PlayerHP * 0.6f, .Speed = 4});
    ASSERT_TRUE(game.RunUntil([] { return !Flow().IsPlayingGame; }, 10));
    EXPECT_EQ(Squad().PlayerHP, 0);
    EXPECT_GT(Ui().GetRemainTime(), 0);
    EXPECT_TRUE(Ui().Result_Panel->IsActiveInHierarchy());
}

TEST_F(BiteTest, TheRunIsLostWhenTheTimeIsUp)
{
    game.FrameSeconds = 0.1f;
    game.Run(Ui().GetRemainTime() - 1);
    EXPECT_TRUE(Flow().IsPlayingGame);
    game.Run(1.5f);
    EXPECT_FALSE(Flow().IsPlayingGame);
    EXPECT_GT(Squad().PlayerHP, 0);
    EXPECT_TRUE(Ui().Result_Panel->IsActiveInHierarchy());
}

TEST_F(BiteTest, AHordeQueuesRoundTheSquadAndFollowsWhenItWalksOff)
{
    for (int i = 0; i < 40; ++i)
        Place({.Position = {i % 8 - 4, 0, 8 + i / 8}, .Speed = 5});
    game.Run(6);
    int stopped = 0;
    World().Each<const AgentBody>([&](const AgentBody& body) { stopped += body.IsStopped ? 1 : 0; });
    EXPECT_GT(stopped, 0);

    game.PushStick({0, 1});
    game.Run(4);
    game.ReleaseStick();
    game.Run(6);
    // Makes sure that the squad really walked off, past the rows at z 8 to 12, before its
    // followers are measured.
    ASSERT_GT(Squad().Object().Position().z, 20);
    World().Each<const ZombieComponent>([](const ZombieComponent& zombie) {
        EXPECT_LT(glm::distance(zombie.CurrentPosition, Squad().Object().Position()), 15);
    });
}
