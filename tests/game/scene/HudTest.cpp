/*
 * Checks the display shown during a run against the state of the game behind it. The fixture
 * launches the game and enters a run before a test body begins. From there a test either calls a
 * handler of the UI directly or changes the squad and the battlefield, lets game time pass, and
 * reads the widgets back. Steps within a test build on one another, since they share the one
 * running game and its clock.
 */
#include "engine/ecs/World.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "game/ECS_ComponentData/GameManagerComponentData.h"
#include "support/game/ScreenTest.h"

using namespace engine;

namespace
{

class HudTest : public ScreenTest
{
protected:
    // The base set-up launches the game, so it comes before anything that touches the progress.
    // The flag has to be set before the run starts: it adds a soldier, and the hit test relies on
    // a squad of two.
    void SetUp() override
    {
        ScreenTest::SetUp();
        Progress().IsWatchAD_StartUnit = true;
        StartQuietRun();
    }

    // The projected point is dereferenced unchecked, so worldPosition must be one that the camera
    // can project.
    static float DistanceOnScreen(const SceneObject& widget, Vec3 worldPosition)
    {
        return glm::distance(ScreenPosition(widget), *Ui().MainCam->WorldToScreenPoint(worldPosition));
    }
};

TEST_F(HudTest, TheFirstRunBringsTheHitCooldownFromTheTables)
{
    game.Run(0.1f);
    EXPECT_EQ(ecs::World::Get().Singleton<GameManagerDataComponent>()->PlayerTakeDamageCoolTime,
              Tables().PlayerTakeDamageCoolTime);
}

TEST_F(HudTest, TheTimerWarnsOnceAtEachMarkAndEndsTheRun)
{
    // Minutes do not roll over into hours and fractions of a second are dropped: 61.5 reads as 01
    // : 01. The last entry also matters below, as it leaves the clock at 31.5, half a second
    // before the first mark.
    for (const auto& [seconds, text] : {std::pair(6000.0f, "100 : 00"), {61.5f, "01 : 01"}, {31.5f, "00 : 31"}})
    {
        Ui().OnTimerSetting(seconds);
        EXPECT_EQ(Ui().InGame_Timer->Value, text);
    }

    // A warning lasts 4.5 seconds, so the one from 31 ends at 26.5 and the next mark is 5.5
    // seconds away, within the limit of 10. The last ends at 6.5, which is why 7 seconds are
    // enough for the run to time out.
    for (const float mark : {31.0f, 21.0f, 11.0f})
    {
        ASSERT_TRUE(game.RunUntil([] { return IsShown(Ui().InGame_WarningLine); }, 10));
        EXPECT_NEAR(Ui().RemainTime, mark, 0.05f);
        ASSERT_TRUE(game.RunUntil([] { return !IsShown(Ui().InGame_WarningLine); }, 10));
        EXPECT_NEAR(Ui().RemainTime, mark - 4.5f, 0.05f);
    }

    ASSERT_TRUE(game.RunUntil([] { return !Flow().IsPlayingGame; }, 7));
    EXPECT_EQ(Ui().InGame_Timer->Value, "00 : 00");
    EXPECT_EQ(Ui().Result_FailTitle->Sprite, Ui().TimeoutSprite);
}

TEST_F(HudTest, TheWarningStopsOnceTheTimeAddedForABossLiftsTheClockAboveItsMark)
{
    const auto isWarning = [] { return IsShown(Ui().InGame_WarningLine); };
    Ui().OnTimerSetting(21.5f);
    ASSERT_TRUE(game.RunUntil(isWarning, 1));
    // The clock is now near 20, so adding 0.5 gives about 20.5, still under the mark of 21, and
    // the warning has to stay.
    game.Run(1);
    Ui().OnAddTimer(0.5f);
    game.Step();
    EXPECT_TRUE(isWarning());

    Battlefield::Kill(Battlefield::Place({.Position = {0, 0, 8}, .IsBoss = true}));
    // About two seconds of the warning's 4.5 have passed at most, so if it is gone here, the added
    // time ended it and not its own duration.
    ASSERT_TRUE(game.RunUntil([] { return Ui().RemainTime > 21; }, 1));
    EXPECT_FALSE(isWarning());
}

TEST_F(HudTest, TheLastSectorCountsBossesWhereTheTimerWasUntilTheNextRun)
{
    Flow().SectorSetting(LastSectorLevel, true);
    game.Run(1);
    EXPECT_EQ(Ui().InGame_Timer->Value, "x0");
    EXPECT_EQ(Ui().InGame_Timer->Color, Ui().COLOR_PURCHASE_NEGATIVE);
    Battlefield::Kill(Battlefield::Place({.Position = {0, 0, 8}, .IsBoss = true}));
    game.Run(0.1f);
    EXPECT_EQ(Ui().InGame_SectorClearText->Value, "1 BOSS");
    EXPECT_EQ(Ui().InGame_Timer->Value, "x1");

    game.Tap("PauseButton");
    game.Tap("ExitButton");
    // The same timer widget serves the boss count and the clock, so a new run has to put back its
    // place, colour and text.
    StartQuietRun();
    EXPECT_FALSE(IsShown(Ui().InGame_LastBossIcon) || IsShown(Ui().InGame_SectorClear));
    EXPECT_EQ(Ui().InGame_Timer->Object().LocalPosition(), Vec3());
    EXPECT_EQ(Ui().InGame_Timer->Color, Color());
    EXPECT_THAT(Ui().InGame_Timer->Value, testing::HasSubstr(" : "));
}

TEST_F(HudTest, ASecondBannerGetsItsFullTime)
{
    Ui().OnSectorClearEvent(1);
    EXPECT_EQ(Ui().InGame_SectorClearText->Value, "SECTOR 1");
    game.Run(2);
    Ui().OnSectorClearEvent(1);
    // The second banner began at 2 seconds, so this is 4.9 and the next check 5.1. A hide still
    // pending from the first banner would have struck at about 3.
    game.Run(2.9f);
    EXPECT_TRUE(IsShown(Ui().InGame_SectorClear));
    game.Run(0.2f);
    EXPECT_FALSE(IsShown(Ui().InGame_SectorClear));
}

TEST_F(HudTest, AHitFlashesAndMovesTheBarAndOnlyALostSoldierPopsTheCount)
{
    const SceneObject& count = Ui().InGame_PlayerUnitCountText->Object();
    game.Run(1);
    EXPECT_EQ(Ui().InGame_ImageHpBar->Color, Ui().COLOR_PLAYER_HP_UNIT2);

    // The bar shows the health of one soldier, not of the squad: with 1.75 of 2 soldiers' health
    // left it reads 0.75, not 0.875.
    Squad().PlayerTakeDamage(Tables().UnitMaxHp / 4);
    EXPECT_FLOAT_EQ(Ui().InGame_PlayerHpBar->Value(), 0.75f);
    EXPECT_EQ(count.LocalScale(), Vec3(1));
    game.Run(0.2f);
    EXPECT_NEAR(Ui().InGame_WarningPanel->Color.A, 1, 0.1f);
    game.Run(0.25f);
    EXPECT_FALSE(IsShown(Ui().InGame_WarningPanel));

    // This takes the squad from 1.75 to 0.75 soldiers' worth of health, so one soldier is lost and
    // the count pops.
    Squad().PlayerTakeDamage(Tables().UnitMaxHp);
    EXPECT_EQ(Ui().InGame_PlayerUnitCountText->Value, "1");
    EXPECT_EQ(Ui().InGame_ImageHpBar->Color, Ui().COLOR_PLAYER_HP_UNIT1);
    EXPECT_EQ(count.LocalScale(), Vec3(1.5f));
    game.Run(0.6f);
    EXPECT_EQ(count.LocalScale(), Vec3(1));
}

TEST_F(HudTest, ASpentWeaponGivesWayToTheUnlimitedOne)
{
    // Taken while the starting weapon is still held, to compare with after the special weapons run
    // dry.
    const Asset<Sprite> defaultIcon = Ui().InGame_WeaponIconImage->Sprite;
    const std::pair<WeaponDetailType, std::function<void(int)>> cases[] = {
        {WeaponDetailType::Rifle, [](int left) { Ui().OnBulletCountChange(left, false); }},
        {WeaponDetailType::FlameThrower, [](int left) { Ui().OnFlameThrowerBulletChange(static_cast<float>(left)); }},
    };
    for (const auto& [weapon, report] : cases)
    {
        Battlefield::Equip(weapon);
        report(1234);
        EXPECT_EQ(Ui().InGame_RemainBulletCountText->Value, "1,234");
        EXPECT_FALSE(IsShown(Ui().InGame_BulletInfiniteImg));
        EXPECT_NE(Ui().InGame_WeaponIconImage->Sprite, defaultIcon);

        // Reporting zero makes the squad switch to the default weapon of the tables, which also
        // resets the state for the next case.
        report(0);
        EXPECT_EQ(Squad().CurrentWeaponData->INDEX, Tables().DefaultWeaponIndex);
        EXPECT_TRUE(IsShown(Ui().InGame_BulletInfiniteImg));
        EXPECT_FALSE(IsShown(Ui().InGame_RemainBulletCountText));
        EXPECT_EQ(Ui().InGame_WeaponIconImage->Sprite, defaultIcon);
    }
}

TEST_F(HudTest, HealthBarsStandOverAsManyZombiesAsThePoolHolds)
{
    const auto& bars = Ui().ZombieHpBarList;
    const auto barsInUse = [&] { return std::ranges::count_if(bars, [](auto bar) { return bar->IsUsing(); }); };
    // Two more zombies than bars, so the pool runs out and the surplus must go without. The third
    // zombie has 10 of 40 health, hence 0.25, and its bar stands 4 units above its position.
    std::vector<ZombieComponent> zombies(bars.size() + 2);
    zombies[2] = {.ThisEntity = {}, .CurrentHP = 10, .MaxHP = 40, .CurrentPosition = {3, 0, 5}};

    Ui().OnNearZombie(zombies);
    EXPECT_EQ(barsInUse(), std::ssize(bars));
    Ui().OnNearZombie(std::span(zombies).first(3));
    EXPECT_EQ(barsInUse(), 3);
    EXPECT_EQ(bars[2]->HpSlider->Value(), 0.25f);
    EXPECT_LT(DistanceOnScreen(bars[2]->Object(), {3, 4, 5}), 0.1f);
}

TEST_F(HudTest, TheBossBarFollowsALivingBossAndNeverOneBehindTheCamera)
{
    const SceneObject& bar = Ui().InGame_BossHpBarRectTrf->Object();
    Ui().BossHpBarCheckAndUpdate({-2, 0, 9}, 30, 40);
    EXPECT_EQ(Ui().InGame_BossHpBar->Value(), 0.75f);
    EXPECT_TRUE(IsShown(Ui().InGame_BossHpBar));
    EXPECT_LT(DistanceOnScreen(bar, {-2, 5, 9}), 0.1f);

    // A point behind the camera has no proper place on the screen, so the bar is expected below
    // the bottom edge, which is at y = 0.
    Ui().BossHpBarCheckAndUpdate({0, 0, -500}, 30, 40);
    EXPECT_LT(ScreenPosition(bar).y, -100);
    Ui().BossHpBarCheckAndUpdate({-2, 0, 9}, 0, 40);
    EXPECT_FALSE(IsShown(Ui().InGame_BossHpBar));
}

TEST_F(HudTest, TheBossBarStaysOnTheScreenAndClearOfTheReadouts)
{
    const auto overlap = [](const Area& a, const Area& b) {
        // The comparisons are strict, so areas that merely share an edge do not count as
        // overlapping.
        return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
    };
    std::vector<Area> readouts;
    for (const char* name : {"Hud/Readouts/Gold", "Hud/Readouts/Kills", "Hud/Readouts/Timer", "PauseButton"})
        readouts.push_back(ScreenBoundsOf(*Scene::Get().FindObject(name)));
    const Area screen{Vec2(0), Screen::Get().Size};

    // From well below the squad to far beyond the top of the screen, and past both sides.
    const Vec3 squad = Squad().Object().Position();
    int nearTheTop = 0;
    for (float ahead = -5; ahead <= 60; ahead += 2.5f)
        for (const float aside : {-25.0f, -8.0f, 0.0f, 8.0f, 25.0f})
        {
            const Vec3 boss = squad + Squad().Object().Forward() * ahead + Squad().Object().Right() * aside;
            Ui().BossHpBarCheckAndUpdate(boss, 30, 40);
            const Area bar = ScreenBoundsOf(Ui().InGame_BossHpBarRectTrf->Object());
            SCOPED_TRACE(testing::Message() << ahead << " ahead, " << aside << " aside");
            EXPECT_TRUE(bar.Min.x >= screen.Min.x && bar.Min.y >= screen.Min.y && bar.Max.x <= screen.Max.x &&
                        bar.Max.y <= screen.Max.y);
            EXPECT_FALSE(std::ranges::any_of(readouts, [&](const Area& readout) { return overlap(bar, readout); }));
            // Counts the bars whose top comes within 30 pixels of the lower edge of the kills
            // readout, entry 1 of the list above. Without a count above zero, the overlap check
            // could pass just because no bar came near the readouts.
            nearTheTop += bar.Max.y > readouts[1].Min.y - 30;
        }
    EXPECT_GT(nearTheTop, 0);
}

} // namespace
