/*
 * Arms the squad with one weapon at a time, places zombies by hand and measures what the shots do:
 * wounds, bullets, fuel and the target chosen. Many tests set game.FrameSeconds to one rate after
 * another and hold the outcome against the one at 60 frames, since damage and pace must not hang
 * on the frame length. The weapon, the squad and the radar's clock outlast a single case, so the
 * loops clear the field and equip again before they measure. Launch goes round the guns and sends
 * a bullet or a shell off directly.
 */
#include "engine/ecs/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ECS_ComponentData/EffectComponentData.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"
#include "game/ECS_System/PooledEffects.h"
#include "game/scene/PlayerUnitController.h"
#include "support/game/BattleTest.h"

using namespace engine;
using namespace Battlefield;
using enum WeaponDetailType;

namespace
{

class WeaponsTest : public BattleTest
{
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        Clear();
    }

    static int Stock() { return Weapon().BulletCount; }

    /// Launches a bullet or a shell by hand.
    static ecs::Entity Launch(EffectMoving flight)
    {
        const auto& tuning = *World().Singleton<GameManagerDataComponent>();
        flight.CurrentEntity =
            TakeEffect(World(), flight.BulletType, flight.IsArcBullet() ? tuning.BulletLauncher : tuning.BulletGun);
        World().Commands().Put(flight.CurrentEntity, flight);
        World().Commands().Put(flight.CurrentEntity, ecs::LocalTransform{flight.ArcPosStart});
        // Put only queues; playing the commands back here gives the entity its flight and place
        // before the caller's next line.
        World().Commands().Playback();
        return flight.CurrentEntity;
    }
};

} // namespace

TEST_F(WeaponsTest, EachOfTheTenKillsWithinItsRangeAndHoldsFireBeyondIt)
{
    for (int kind = 1; kind <= 10; ++kind)
    {
        const auto weapon = static_cast<WeaponDetailType>(kind);
        SCOPED_TRACE(EnumName(weapon));
        Clear();
        game.Run(2);
        Equip(weapon);
        const float range = Squad().CurrentWeaponData->FIRE_DISTANCE;

        // Placed alone first, so that a shot at it could only be one beyond the range. A range of
        // 10 puts this one at 13 and the next at 7.
        const ecs::Entity far = Place({.Position = {0, 0, range + 3}});
        game.Run(1);
        EXPECT_EQ(Wounds(far), 0);

        const int kills = Flow().GetKillCount();
        Place({.Position = {0, 0, range * 0.7f}, .Health = Squad().GetCalculatedATK() * 3});
        EXPECT_TRUE(game.RunUntil([&] { return Flow().GetKillCount() == kills + 1; }, 5));
        Flow().OnIncreaseKillCount(0, true);
    }
}

TEST_F(WeaponsTest, GunsFireAtThePaceAndWithThePelletsOfTheirRows)
{
    constexpr float Seconds = 6;
    for (const WeaponDetailType weapon :
         {OneHandGun, TwoHandGun, Rifle, BurstRifle, ThreeShotGun, SixShotGun, Launcher, SpeedLauncher})
    {
        SCOPED_TRACE(EnumName(weapon));
        Clear();
        game.Run(1);
        Equip(weapon);
        const TableWeaponData& row = *Squad().CurrentWeaponData;
        // Enough that the weapon cannot run empty during the count, which would bring the pistol
        // back.
        const int stock = Weapon().BulletCount = 1000;
        Place({.Position = {0, 0, 7}});
        ASSERT_TRUE(game.RunUntil([&] { return Stock() < stock; }, 2));
        // A shot costs one bullet of the stock, however many pellets it sends off.
        EXPECT_EQ(World().Count<EffectMoving>(), row.FIRE_COUNT);

        // A wait lasts a whole number of fixed steps.
        const auto inSteps = [](float seconds) {
            // If a step were 0.02, a wait of 0.11 would last six of them, 0.12.
            return std::ceil(seconds / ecs::World::FixedStep) * ecs::World::FixedStep;
        };
        const float interval = inSteps(Squad().GetCalculatedFireRate() / (row.SINGLE_FIRE_POINT ? 1.0f : 2.0f));
        const auto burst = static_cast<float>(row.BURST_FIRE_COUNT);
        // The mean over a burst and the pause after it: three shots 0.1 apart and a pause of 0.5
        // give (0.1 * 2 + 0.5) / 3, about 0.23.
        const float mean = burst > 1 ? (interval * (burst - 1) + inSteps(row.BURST_FIRE_RATE)) / burst : interval;
        game.Run(Seconds);
        // The first shot came before the count began. At a mean of 0.2 thirty more are due, give
        // or take 1 + 4.5.
        EXPECT_NEAR(stock - 1 - Stock(), Seconds / mean, 1 + 0.15f * Seconds / mean);
    }
}

TEST_F(WeaponsTest, AShotDoesTheSameDamageAtEveryFrameRateAndIsNeverLostAtTwenty)
{
    // A flame shot is the fuel of one fire interval.
    for (const WeaponDetailType weapon : {Rifle, Launcher, FlameThrower})
    {
        SCOPED_TRACE(EnumName(weapon));
        game.FrameSeconds = 1.0f / 60;
        const float atSixty = WoundsOfOneShot(game, weapon, 6);
        EXPECT_GT(atSixty, 0);
        for (const int rate : {10, 15, 20, 24, 30, 45, 50, 120, 240})
        {
            game.FrameSeconds = 1.0f / static_cast<float>(rate);
            EXPECT_EQ(WoundsOfOneShot(game, weapon, 6), atSixty) << rate << " frames a second";
        }
        game.FrameSeconds = 1.0f / 20;
        // Quarter steps from 5 to 6.25 shift where the zombie lies along the bullet's way within a
        // long frame. A quarter is exact in binary, so the loop makes exactly six rounds.
        for (float distance = 5; distance < 6.5f; distance += 0.25f)
            EXPECT_GE(WoundsOfOneShot(game, weapon, distance), atSixty * 0.99f) << distance;
    }
}

TEST_F(WeaponsTest, EachWeaponDealsAsMuchOverSixSecondsAtEveryFrameRate)
{
    constexpr float Seconds = 6;
    constexpr float Distance = 5;
    // Ten weapons at eleven rates for six seconds each make eleven minutes of fire alone, so the
    // game's clock has to stand.
    Ui().OnTimerControl(false);
    for (int kind = 1; kind <= 10; ++kind)
    {
        const auto weapon = static_cast<WeaponDetailType>(kind);
        SCOPED_TRACE(EnumName(weapon));
        game.FrameSeconds = 1.0f / 60;
        // Where a frame boundary decides, at either end of the span, a shot more or less.
        const float shot = WoundsOfOneShot(game, weapon, Distance) * 1.001f;
        const float atSixty = WoundsOfSteadyFire(game, weapon, Distance, Seconds);
        for (const int rate : {10, 15, 20, 24, 30, 45, 50, 120, 144, 240})
        {
            game.FrameSeconds = 1.0f / static_cast<float>(rate);
            EXPECT_NEAR(WoundsOfSteadyFire(game, weapon, Distance, Seconds), atSixty, shot)
                << rate << " frames a second";
        }
    }
}

TEST_F(WeaponsTest, AnExplosionWoundsInAFrameOfAnyLength)
{
    // The short frame may hold no fixed step at all, while the long one can hold several; the
    // explosion has to reach the zombie in both.
    for (const float frameSeconds : {0.001f, 0.1f})
    {
        game.FrameSeconds = frameSeconds;
        const ecs::Entity zombie = Place({.Position = {0, 0, 30}});
        Launch({.BulletType = EffectType::BulletGun,
                .IsStop = true,
                .Atk = 1,
                .ExplosionRange = 2,
                .ArcPosStart = {0, 1, 30}});
        game.Run(0.5f);
        EXPECT_GE(Wounds(zombie), 1) << frameSeconds;
        EXPECT_EQ(World().Count<ExplosionShape>(), 0);
        Clear();
    }
}

TEST_F(WeaponsTest, AShellPeaksAtATenthOfItsDistanceAndStaysANumberWhenTimeStands)
{
    // The start is left at its default, the origin. A quarter of a second is half the flight: z is
    // 5 and the height 10 / 10 = 1.
    const ecs::Entity shell = Launch({.BulletType = EffectType::BulletLauncher, .ArcPosDest = {0, 0, 10}});
    game.Run(0.25f);
    const ecs::LocalTransform atPeak = World().Require<ecs::LocalTransform>(shell);
    EXPECT_LT(glm::distance(atPeak.Position, Vec3(0, 1, 5)), 0.01f);

    // In a frame without length the shell does not move, and a direction taken from that movement
    // would not be a number. NaN equals nothing, itself included, so EXPECT_EQ would catch it.
    game.Running().Step(0);
    EXPECT_EQ(World().Require<ecs::LocalTransform>(shell).Rotation, atPeak.Rotation);
}

TEST_F(WeaponsTest, TheLastBulletBringsThePistolBack)
{
    Equip(Rifle);
    Weapon().BulletCount = 2;
    Place({.Position = {0, 0, 6}});
    game.Run(2);
    EXPECT_EQ(Squad().CurrentWeaponData->INDEX, Tables().DefaultWeaponIndex);
    EXPECT_EQ(Weapon().WeaponDataType, OneHandGun);
}

TEST_F(WeaponsTest, AFlameBurnsASecondOfFuelASecondAndGoesOutWithTheLast)
{
    Equip(FlameThrower);
    const ecs::Entity zombie = Place({.Position = {0, 0, 5}});
    // The flame needs a moment to light; the second after this one is the one that must burn in
    // full.
    game.Run(1);
    const float fuel = Weapon().FlameThrowerRemainTime;
    const float wounds = Wounds(zombie);
    game.Run(1);
    EXPECT_NEAR(fuel - Weapon().FlameThrowerRemainTime, 1000, 1);
    // The attack is dealt once per fire interval: 2 at a rate of 0.1 makes 20 a second.
    const float perSecond = Squad().GetCalculatedATK() / Squad().GetCalculatedFireRate();
    EXPECT_NEAR(Wounds(zombie) - wounds, perSecond, perSecond / 20);

    Weapon().FlameThrowerRemainTime = 1;
    game.Step();
    EXPECT_EQ(Weapon().WeaponDataType, OneHandGun);
    EXPECT_EQ(World().Count<FlameThrowerComponent>(), 0);
}

TEST_F(WeaponsTest, AFlameBurnsAsLongAfterItsTargetDiesAtEveryFrameRate)
{
    Ui().OnTimerControl(false);
    // The fuel serves as the clock: the flame burns 1000 a second, so the difference is the length
    // of the grace in thousandths.
    const auto fuelOfTheGrace = [&](int rate) {
        game.FrameSeconds = 1.0f / static_cast<float>(rate);
        Clear();
        Equip(FlameThrower);
        const ecs::Entity zombie = Place({.Position = {0, 0, 5}});
        game.Run(1);
        Kill(zombie);
        const float fuel = Weapon().FlameThrowerRemainTime;
        EXPECT_TRUE(game.RunUntil([] { return World().Count<FlameThrowerComponent>() == 0; }, 2)) << rate;
        return fuel - Weapon().FlameThrowerRemainTime;
    };
    const float atSixty = fuelOfTheGrace(60);
    EXPECT_GT(atSixty, 0);
    for (const int rate : {10, 15, 20, 24, 30, 45, 50, 120, 240})
        EXPECT_NEAR(fuelOfTheGrace(rate), atSixty, 1) << rate << " frames a second";
}

TEST_F(WeaponsTest, AFlameLightsInTheStepThatFindsItsTargetAtEveryFrameRate)
{
    constexpr float Seconds = 10;
    constexpr float FuelPerSecond = 1000;
    Ui().OnTimerControl(false);
    // The fuel and the wounds of ten seconds from the zombie's arrival.
    const auto fight = [&](float distance) {
        Clear();
        // Long enough for the last flame's grace to end.
        game.Run(2);
        Equip(FlameThrower);
        // Twice what ten seconds burn, 20000, so the flame cannot go out for want of fuel.
        Weapon().FlameThrowerRemainTime = 2 * Seconds * FuelPerSecond;
        // The radar's cycle starts afresh with the zombie, whatever the last fight left of it.
        World().Each<UnitRadarComponent>([](UnitRadarComponent& radar) {
            radar.AccumTime = 0;
            radar.IsFineTarget = false;
        });
        const ecs::Entity zombie = Place({.Position = {0, 0, distance}});
        const float fuel = Weapon().FlameThrowerRemainTime;
        game.Run(Seconds);
        return std::pair{fuel - Weapon().FlameThrowerRemainTime, Wounds(zombie)};
    };
    // The first fight at a new rate starts from clocks that the last rate left.
    const auto burnt = [&](int rate, float distance) {
        game.FrameSeconds = 1.0f / static_cast<float>(rate);
        fight(distance);
        return fight(distance);
    };
    // The radar reaches each at another step of its swelling, and so of a frame.
    for (const float distance : {3.0f, 4.0f, 5.0f})
    {
        const auto [fuelAtSixty, woundsAtSixty] = burnt(60, distance);
        // At least 9.5 of the ten seconds must burn, so lighting may take up to half a second.
        EXPECT_GT(fuelAtSixty, (Seconds - 0.5f) * FuelPerSecond);
        // Where the zombie arrives within a fixed step is all that a frame rate may change, give or take the rounding.
        const float step = ecs::World::FixedStep * 1.001f;
        for (const int rate : {10, 15, 20, 24, 30, 45, 50, 72, 120, 240})
        {
            const auto [fuel, wounds] = burnt(rate, distance);
            // With a step of 0.02 this would allow 20 of about 10000, and the wounds may differ by
            // the same 0.2 percent.
            EXPECT_NEAR(fuel, fuelAtSixty, step * FuelPerSecond) << rate << " frames a second, " << distance;
            EXPECT_NEAR(wounds, woundsAtSixty, woundsAtSixty * step / Seconds)
                << rate << " frames a second, " << distance;
        }
    }
}

TEST_F(WeaponsTest, PickedUpGunSurvivesTheLastFlameFrame)
{
    Equip(FlameThrower);
    Place({.Position = {0, 0, 5}});
    game.Run(1);
    // The gun changes while the flame is still alight. In the frame that follows, the flame's end
    // must neither bring the pistol back over the launcher nor burn any of the fuel.
    Equip(Launcher);
    const float stock = Weapon().FlameThrowerRemainTime;
    game.Running().Step(0.1f);
    EXPECT_EQ(Weapon().WeaponDataType, Launcher);
    EXPECT_EQ(Weapon().FlameThrowerRemainTime, stock);
}

TEST_F(WeaponsTest, ASoldierTurnsToTheNearerZombieAndLetsGoOfOneOutOfRange)
{
    Place({.Position = {0, 0, 9}});
    const ecs::Entity near = Place({.Position = {-4, 0, 0}});
    game.Run(1.5f);
    // A reference, not a copy, so that the check after the second run sees the target of that
    // time.
    const auto& soldier = *World().Singleton<UnitActionComponent>();
    EXPECT_EQ(soldier.TargetEntity, near);
    // Forward has length 1, so this means turned to the left to within about 26 degrees.
    EXPECT_LT(Squad().PlayerUnits[0]->Object().Forward().x, -0.9f);

    // Moved by hand rather than walked, it is out of range at once; the soldier may then take the
    // other or none.
    World().Require<ecs::LocalTransform>(near).Position = {0, 0, 40};
    game.Run(0.3f);
    EXPECT_NE(soldier.TargetEntity, near);
}

TEST_F(WeaponsTest, TheRadarFindsTheNearerZombieFirstAtEveryFrameRate)
{
    // Both orders of the two, so that neither the order of the entities nor that of the ground's cells decides.
    const std::pair<Vec3, Vec3> nearAndFar[] = {{{-6.5f, 0, 0}, {0, 0, 8.5f}}, {{0, 0, 6.5f}, {-8.5f, 0, 0}}};
    for (const int rate : {10, 15, 20, 24, 30, 45, 60, 120})
        for (const auto& [nearPlace, farPlace] : nearAndFar)
        {
            game.FrameSeconds = 1.0f / static_cast<float>(rate);
            Clear();
            game.Run(1);
            const ecs::Entity near = Place({.Position = nearPlace});
            Place({.Position = farPlace});
            game.Run(0.5f);
            EXPECT_EQ(World().Singleton<UnitActionComponent>()->TargetEntity, near)
                << rate << " frames a second, the near one at " << nearPlace.x << " " << nearPlace.z;
        }
}

TEST_F(WeaponsTest, NoBulletSkipsAZombieAtTheMuzzleAtTenOrTwentyFrames)
{
    // Two rates, six guns and fourteen distances from 1.8 to 4.4 make 168 shots, more than the
    // run's time might bear.
    Ui().OnTimerControl(false);
    for (const int rate : {10, 20})
    {
        game.FrameSeconds = 1.0f / static_cast<float>(rate);
        for (const WeaponDetailType weapon : {OneHandGun, TwoHandGun, Rifle, BurstRifle, ThreeShotGun, SixShotGun})
            for (int tenths = 18; tenths < 46; tenths += 2)
                EXPECT_GT(WoundsOfOneShot(game, weapon, static_cast<float>(tenths) / 10), 0)
                    << EnumName(weapon) << " " << tenths << " at " << rate << " frames a second";
    }
}
