/*
 * Exercises the pools behind explosions, floating texts and other effects through their queues and
 * in-use lists. A gun explosion or text leaves its queue when played and returns about two seconds
 * later; when the queue is used up, the oldest one in use is restarted for the new request. Game
 * time moves only as the tests run it.
 */
#include "engine/ecs/World.h"
#include "engine/particles/ParticleSystem.h"
#include "support/game/RunTest.h"

using namespace engine;
using enum EffectType;

using PoolsTest = RunTest;

TEST_F(PoolsTest, EntitiesComeBackFromTheirOwnPoolInTheOrderTheyWentIn)
{
    std::map<EffectType, std::array<ecs::Entity, 2>> pooled;
    for (const EffectType type : {BulletGun, BulletLauncher, ExplosionGun_Shape, ExplosionLauncher_Shape, MuzzleGun})
    {
        // Drained first, since entities already in the pool would come out ahead of the two added
        // below.
        while (Resources().GetEffectEntity(type))
            continue;
        for (ecs::Entity& entity : pooled[type])
            Resources().PoolEffectEntity(entity = ecs::World::Get().Create(), type);
    }
    for (const auto& [type, entities] : pooled)
    {
        // MuzzleGun is the exception: its entities go in, but a request for that type gives the
        // empty entity.
        for (const ecs::Entity entity : entities)
            EXPECT_EQ(Resources().GetEffectEntity(type), type == MuzzleGun ? ecs::Entity{} : entity);
        EXPECT_FALSE(Resources().GetEffectEntity(type));
    }
}

TEST_F(PoolsTest, OneExplosionTooManyTakesOverTheOldestWhichThenGetsItsFullTime)
{
    const std::size_t poolSize = Resources().ExplosionGunPoolEffects.size();
    for (std::size_t hit = 0; hit < poolSize; ++hit)
        Resources().PlayExplosionEffect(ExplosionGun_Effect, {}, {}, 1);
    const Handle<ParticleSystem> oldest = Resources().UsingExplosionGunEffectList.front().Item;
    game.Run(1);
    Resources().PlayExplosionEffect(ExplosionGun_Effect, {1, 2, 3}, {}, 4);
    EXPECT_TRUE(oldest->IsPlaying());
    EXPECT_EQ(oldest->Object().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(oldest->Object().LocalScale(), Vec3(4));

    // The takeover came at 1 s, so at 2.9 s the other explosions are back while this one, 1.9 s
    // old, still shows; 0.2 s later its two seconds are over.
    game.Run(1.9f);
    EXPECT_TRUE(IsShown(oldest));
    EXPECT_EQ(Resources().PooledExplosionGunEffectQueue.Count(), poolSize - 1);
    game.Run(0.2f);
    EXPECT_FALSE(IsShown(oldest));
    EXPECT_EQ(Resources().PooledExplosionGunEffectQueue.Count(), poolSize);
    EXPECT_TRUE(Resources().UsingExplosionGunEffectList.empty());
}

TEST_F(PoolsTest, OnlyALaunchersBlastIsHeardAndItShowsAtHalfItsSize)
{
    Resources().PlayExplosionEffect(ExplosionGun_Effect, {}, {}, 4);
    EXPECT_FALSE(IsHeard(SfxType::Explosion));
    Resources().PlayExplosionEffect(ExplosionLauncher_Effect, {}, {}, 4);
    EXPECT_TRUE(IsHeard(SfxType::Explosion));
    EXPECT_EQ(Resources().UsingExplosionLauncherEffectList.at(0).Item->Object().LocalScale(), Vec3(2));
}

TEST_F(PoolsTest, AFloatingTextPopsSettlesAndFadesAndStartsOverWhenItIsTakenOver)
{
    const std::size_t poolSize = Resources().PooledEventTextQueue.Count();
    for (std::size_t text = 0; text < poolSize; ++text)
        Resources().PlayEventText({}, "old", {});
    const Handle<Text> text = Resources().UsingEventTextList.at(0).Item;
    game.Run(1);
    Resources().PlayEventText({}, "new", {1, 0, 0, 0.2f});
    EXPECT_EQ(text->Value, "new");

    const auto expectAfter = [&](float seconds, float scale, float alpha) {
        game.Run(seconds);
        EXPECT_NEAR(text->Object().LocalScale().x, scale, 0.01f);
        EXPECT_NEAR(text->Color.A, alpha, 0.01f);
    };
    // The waits add up to 0, 0.4, 0.5 and 1.9 s after the takeover. Alpha falls evenly over two
    // seconds, so 0.4 s leaves 1 - 0.4 / 2 = 0.8, whatever alpha the request passed.
    expectAfter(0, 1.5f, 1);
    expectAfter(0.4f, 0.85f, 0.8f);
    expectAfter(0.1f, 1, 0.75f);
    expectAfter(1.4f, 1, 0.05f);
    game.Run(0.2f);
    EXPECT_FALSE(IsShown(text));
    EXPECT_EQ(Resources().PooledEventTextQueue.Count(), poolSize);
}

TEST_F(PoolsTest, ARequestToAPoolThatHoldsNothingShowsNothing)
{
    // With the queue empty and nothing in use either, there is no oldest effect to take over.
    Resources().PooledExplosionGunEffectQueue = {};
    Resources().PooledEventTextQueue = {};
    Resources().PlayExplosionEffect(ExplosionGun_Effect, {}, {}, 1);
    Resources().PlayEventText({}, "unseen", {});
    EXPECT_TRUE(Resources().UsingExplosionGunEffectList.empty());
    EXPECT_EQ(FloatingText(), "");
}

TEST_F(PoolsTest, AFallenSoldierLiesForTwoSeconds)
{
    Resources().OnPlayPlayerUnitDie({}, {});
    // The handle turns false once the object is destroyed, which is how the end shows below.
    const Handle<SceneObject> fallen = Resources().Object().Children().back();
    game.Run(1.9f);
    EXPECT_TRUE(fallen);
    game.Run(0.2f);
    EXPECT_FALSE(fallen);
}
