/*
 * Plays a squad of up to four soldiers through hits, pickups, walking and death, and checks
 * health, formation, ammunition and animation against worked numbers. Where a test needs its own
 * numbers, it edits the loaded tables and saved levels first and then starts a run or picks up a
 * weapon that uses them. The squad, weapon and tables are shared objects reached through
 * accessors. Stick input takes effect as the game is stepped.
 */
#include "engine/animation/Animator.h"
#include "engine/ecs/World.h"
#include "engine/particles/ParticleSystem.h"
#include "support/game/RunTest.h"

#include <limits>

using namespace engine;
using Battlefield::Equip;
using Battlefield::Weapon;
using enum WeaponDetailType;

namespace
{

class SquadTest : public RunTest
{
protected:
    static PlayerUnitController& Soldier(int place = 0) { return *Squad().PlayerUnits.at(place); }
    static TableWeaponData& Row(WeaponDetailType kind) { return Tables().WeaponDictionary.At(KeyOf(kind)); }
    static auto Health() { return std::tuple(Squad().CurrentUnitCount, Squad().UnitHP, Squad().PlayerHP); }
    // Deals one soldier's full health in a single hit, which fells the front soldier whatever it
    // had left, since a hit does not spill over to the next.
    static void LoseSoldier() { Squad().PlayerTakeDamage(Tables().UnitMaxHp); }

    /// The places that are taken, as in "012".
    static std::string Formation()
    {
        std::string places;
        for (int place = 0; place < TableManager::SquadSize; ++place)
            places += Squad().GetUnitEnable(place) ? std::to_string(place) : "";
        return places;
    }
};

} // namespace

TEST_F(SquadTest, AHitCostsAtMostTheFrontSoldierAndTheRestCloseRanks)
{
    Tables().UpgradeHealthDictionary.At(2).HEALTH_POINT = 100;
    Progress().SetPlayerHealthLv(2);
    StartOver(4);
    EXPECT_EQ(Formation(), "0123");
    EXPECT_FALSE(Squad().PlayerTakeDamage(30));
    // Level 2 gives 100 a soldier, so four make 400; a hit of 30 leaves 70 in front and 370 in
    // all.
    EXPECT_EQ(Health(), std::tuple(4, 70, 370));

    // The first hit of 150 takes just the 70 left in front, so the squad drops from 370 to 300,
    // not to 220. After the third hit the one survivor stands at place 0, though 1 and 2 were the
    // places taken before.
    for (const auto& [left, fallen] : {std::pair<std::string, int>("012", 3), {"12", 0}, {"0", 2}})
    {
        EXPECT_TRUE(Squad().PlayerTakeDamage(150));
        EXPECT_EQ(Formation(), left);
        EXPECT_EQ(Health(), std::tuple(std::ssize(left), 100, 100 * std::ssize(left)));
        EXPECT_LT(distance(Resources().Object().Children().back()->Position(), Soldier(fallen).Object().Position()),
                  0.01f);
    }

    // The last soldier's fall ends the run and returns false; the count stays at 1 while both
    // health values reach 0.
    EXPECT_FALSE(Squad().PlayerTakeDamage(150));
    EXPECT_FALSE(Flow().IsPlayingGame);
    EXPECT_EQ(Health(), std::tuple(1, 0, 0));
}

TEST_F(SquadTest, TheAdvertisedSoldierNeverTakesTheSquadBeyondItsLimit)
{
    Tables().UnitMaxCount = 3;
    Progress().IsWatchAD_StartUnit = true;
    StartOver(3);
    EXPECT_EQ(Formation(), "012");
    EXPECT_FALSE(Progress().IsWatchAD_StartUnit);
}

TEST_F(SquadTest, EverySoldierBringsAShareOfTheStockAndTakesOneAway)
{
    Row(OneHandGun).BULLET_COUNT = 30;
    Tables().PistolStatDictionary.At(1).PlusBullet = 0;
    StartOver(2);
    EXPECT_EQ(Weapon().BulletCount, 40);

    Row(Rifle).BULLET_COUNT = 400;
    Tables().RifleStatDictionary.At(2).PlusBullet = 100;
    Progress().SetWeaponRifleLv(2);
    Equip(Rifle);
    EXPECT_EQ(Weapon().BulletCount, 1000);
    ++Squad().CurrentUnitCount;
    // Adds one soldier's share, 400 + 100, to the 1000 held. This is not a pickup, so no floating
    // text appears.
    Squad().OnUnitChange(true);
    EXPECT_EQ(Weapon().BulletCount, 1500);
    EXPECT_EQ(FloatingText(), "");

    Equip(Rifle);
    EXPECT_EQ(Weapon().BulletCount, 3000);
    EXPECT_EQ(FloatingText(), "+1,500 BULLET");

    Weapon().BulletCount = 100;
    LoseSoldier();
    // Two of three soldiers remain: 100 * 2 / 3 = 66.7, kept as 67.
    EXPECT_EQ(Weapon().BulletCount, 67);

    Equip(OneHandGun);
    Equip(OneHandGun);
    // The sidearm does not pile up: after two pickups it holds 30 for each of two soldiers, where
    // the rifle's second pickup added its full share.
    EXPECT_EQ(Weapon().BulletCount, 60);
}

TEST_F(SquadTest, AStockRefilledPastWhatItCanCountStaysAtTheMost)
{
    // The largest shares that the tables allow, four soldiers, and the same gun picked up again and again.
    Row(Rifle).BULLET_COUNT = 100'000'000;
    Tables().RifleStatDictionary.At(1).PlusBullet = 100'000'000;
    StartOver(4);
    Equip(Rifle);
    for (int pickup = 0; pickup < 3; ++pickup)
        Equip(Rifle);
    EXPECT_EQ(Held(), Rifle);
    // One pickup brings 4 * 200 million = 800 million. The third would make 2.4 billion, past the
    // int limit of about 2.147 billion, so the count stops there, while the float below goes on to
    // 3.2 billion.
    EXPECT_EQ(Weapon().BulletCount, std::numeric_limits<int>::max());
    EXPECT_GT(Weapon().FlameThrowerRemainTime, 3e9f);
}

TEST_F(SquadTest, ALostSoldierTakesFuelByWhatIsLeftButNeverTheWeapon)
{
    StartOver(3);
    Equip(FlameThrower);
    Weapon().FlameThrowerRemainTime = 4500;
    LoseSoldier();
    EXPECT_EQ(Weapon().FlameThrowerRemainTime, 3000);

    Weapon().FlameThrowerRemainTime = 0.5f;
    LoseSoldier();
    // Half of 0.5 would be 0.25, but the remainder is raised to 1, so the weapon is not lost with
    // the soldier.
    EXPECT_EQ(Weapon().FlameThrowerRemainTime, 1);
    EXPECT_EQ(Held(), FlameThrower);
}

TEST_F(SquadTest, EveryWeaponButTheSidearmGrowsWithItsClass)
{
    Tables().Revision_ATK = 0.5f;
    Tables().Revision_FireRate = 3;
    Tables().UpgradeAttackDictionary.At(2).ATTACK = 7;
    for (const int level : {1, 2})
    {
        DataWeaponUpgradeStat& stats = Tables().PistolStatDictionary.At(level);
        stats.ATK = 10.0f * static_cast<float>(level);
        stats.FireRate = 2.0f * static_cast<float>(level);
    }
    Row(OneHandGun).FIRE_RATE = Row(TwoHandGun).FIRE_RATE = 1;
    Progress().SetPlayerAttackLv(2);
    Progress().SetWeaponPistolLv(2);

    // 10 * 7 * 0.5 = 35 and 1 * 3 / 2 = 1.5: the sidearm reads level 1 although the pistol class
    // is at 2. TwoHandGun reads level 2, so 20 * 7 * 0.5 = 70 and 1 * 3 / 4 = 0.75.
    EXPECT_EQ(Squad().GetCalculatedATK(), 35);
    EXPECT_EQ(Squad().GetCalculatedFireRate(), 1.5f);
    Equip(TwoHandGun);
    EXPECT_EQ(Squad().GetCalculatedATK(), 70);
    EXPECT_EQ(Squad().GetCalculatedFireRate(), 0.75f);
}

TEST_F(SquadTest, ItWalksAtItsSavedSpeedAlongItsOwnAxesAndTellsTheBattle)
{
    Tables().UpgradeSpeedDictionary.At(2).SPEED_POINT = 4;
    Progress().SetPlayerSpeedLv(2);
    StartOver();
    EXPECT_FALSE(Squad().UnitLookatControl(0));
    Squad().Object().SetEulerAngles({0, -90, 0});
    game.PushStick({1, 0});
    game.Run(1);
    // Turned by -90 degrees, the squad's own right is world +z, so one second at speed 4 ends near
    // (0, 0, 4).
    EXPECT_LT(distance(Squad().Object().Position(), Vec3(0, 0, 4)), 0.15f);
    EXPECT_GT(Soldier().Object().Forward().z, 0.99f);

    const auto& group = *ecs::World::Get().Singleton<PlayerGroupComponent>();
    EXPECT_EQ(group.CurrPosition, Squad().Object().Position());
    EXPECT_EQ(group.CurrPosition_Unit4, Soldier(3).Object().Position());
}

TEST_F(SquadTest, TheWalkFollowsTheSticksDeflectionWithoutStartingOver)
{
    const Animator& animator = *Soldier().UnitAnimator;
    game.PushStick({0, 0.5f});
    game.Run(0.2f);
    const float before = animator.CurrentState().NormalizedTime;
    EXPECT_NEAR(animator.Speed, Squad().AnimationRateSpeed / 2, 0.01f);
    game.PushStick({0, 1});
    game.Step();
    EXPECT_NEAR(animator.Speed, Squad().AnimationRateSpeed, 0.01f);
    EXPECT_GT(animator.CurrentState().NormalizedTime, before);

    game.ReleaseStick();
    game.Step();
    EXPECT_EQ(animator.Speed, 1);
}

TEST_F(SquadTest, ALostSquadDiesOnceWhereItStandsAndRisesForTheNextRun)
{
    const Animator& animator = *Soldier().UnitAnimator;
    for (int death = 1; death <= PlayerUnitController::DeathAnimationCount; ++death)
    {
        game.PushStick({0, 1});
        game.Run(0.1f);
        LoseSoldier();
        const Vec3 place = Squad().Object().Position();
        // Aims at the middle of this animation's share of the range: with three animations, say,
        // the second gets 1.5 / 3 = 0.5. It has to be set before Run, during which the draw is
        // made.
        Random::Get().Dictate({(static_cast<float>(death) - 0.5f) / PlayerUnitController::DeathAnimationCount});
        game.Run(1);
        EXPECT_EQ(animator.CurrentState().Name, "DIE_" + std::to_string(death));
        EXPECT_EQ(Squad().Object().Position(), place);

        game.ReleaseStick();
        StartOver();
        EXPECT_THAT(std::string(animator.CurrentState().Name), testing::EndsWith("_IDLE"));
    }
}

TEST_F(SquadTest, EvenAHiddenSoldierHoldsTheSquadsWeaponAndNoOther)
{
    const PlayerUnitController& hidden = Soldier(3);
    for (const PlayerWeapon& held : hidden.WeaponArray)
    {
        const auto lastLeftMuzzle = hidden.SelectedLeftMuzzle;
        Equip(held.WeaponDataType);
        EXPECT_EQ(hidden.SelectedRightMuzzle, held.RightMuzzle);
        // A weapon without a left model leaves the earlier left muzzle selected, hence the value
        // saved before Equip.
        EXPECT_EQ(hidden.SelectedLeftMuzzle, held.LeftWeapon ? held.LeftMuzzle : lastLeftMuzzle);
        for (const PlayerWeapon& weapon : hidden.WeaponArray)
        {
            for (const Handle<SceneObject> model : {weapon.LeftWeapon, weapon.RightWeapon})
                EXPECT_TRUE(!model || model->IsActiveSelf() == (&weapon == &held)) << EnumName(held.WeaponDataType);
        }
    }
}

TEST_F(SquadTest, ASoldierSizesItsFlameAndKnowsWhatIsAheadAndHowFar)
{
    PlayerUnitController& soldier = Soldier();
    soldier.PlayMuzzle(false);
    EXPECT_FALSE(soldier.IsThrowFlame());
    Equip(FlameThrower);
    soldier.SetSizeFlameThrower(10);
    soldier.FlameThrowerControl(true);
    EXPECT_TRUE(soldier.IsThrowFlame());
    EXPECT_EQ(soldier.SelectedRightMuzzle->Object().LocalScale(), Vec3(0.5f));

    const Vec3 here = soldier.Object().Position();
    // The squared distance, 3 * 3 + 4 * 4 = 25, with no root taken.
    EXPECT_FLOAT_EQ(soldier.GetDistnace(here + Vec3(3, 0, 4)), 25);
    // Being 9 to the side does not matter in these cases: 1 ahead counts as ahead, 1 behind does
    // not, and the soldier's own spot does.
    EXPECT_TRUE(soldier.OnCalculateAngle(here + Vec3(9, 0, 1)));
    EXPECT_FALSE(soldier.OnCalculateAngle(here + Vec3(9, 0, -1)));
    EXPECT_TRUE(soldier.OnCalculateAngle(here));
}
