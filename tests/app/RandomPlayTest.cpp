/*
 * Plays the game with random touches, taps, interruptions and uneven frames, and after each turn
 * checks rules that must hold whatever the player did. TakeATurn draws one move by its share and
 * then steps the game once more. CheckEverything compares counts and pools that the game keeps in
 * separate places, so an object lost or returned twice shows soon after it happens. The draws come
 * from dice_, seeded by the test's parameter, so the order of draws is part of what a seed means.
 */
#include "engine/core/Random.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/ECS_ComponentData/EffectComponentData.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"
#include "game/scene/FieldItemController.h"
#include "game/scene/Freeze.h"
#include "game/scene/ItemSpwanPoint.h"
#include "game/scene/ResourceManager.h"
#include "support/game/Autopilot.h"
#include "support/game/Battlefield.h"
#include "support/game/ScreenTest.h"

#include <set>

using namespace engine;

namespace
{

/// Seeded abuse: each turn does something that a finger or a phone might, and then checks what must always hold.
class RandomPlayTest : public ScreenTest, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        // The parameter seeds the game as well as dice_, and is put in the setup before the base
        // class uses it.
        game.Setup.Seed = GetParam();
        ScreenTest::SetUp();
        // Half of the players are rich enough to reach the later sectors.
        SetLobbyGold(GetParam() % 2 == 0 ? 300 : 2'000'000'000);
        // Taken before any turn, as the total that CheckPools holds the drop points to.
        dropPointCount_ = Flow().SpawnWeaponPointList.size() + Flow().SpawnBoxPointList.size();
    }

    void TakeATurn()
    {
        using Move = void (RandomPlayTest::*)();
        // The shares add up to 1. A new move has to take its share from the others.
        static constexpr std::pair<float, Move> Moves[] = {
            {0.30f, &RandomPlayTest::TouchAnywhere}, {0.25f, &RandomPlayTest::TapAButton},
            {0.04f, &RandomPlayTest::Interrupt},     {0.03f, &RandomPlayTest::ChangeAdvertisementLuck},
            {0.05f, &RandomPlayTest::StepOnAnItem},  {0.20f, &RandomPlayTest::PlayProperly},
            {0.13f, &RandomPlayTest::LetTimePass},
        };
        float draw = dice_.Fraction();
        // Each share is taken off the draw until nothing is left: 0.57 becomes 0.27, then 0.02,
        // then -0.02, which picks Interrupt. Rounding can leave a trace after the last share, so
        // the search may find no move.
        const auto* move = std::ranges::find_if(Moves, [&](const auto& it) { return (draw -= it.first) <= 0; });
        if (move != std::end(Moves))
            (this->*move->second)();
        StepAtRandom();
    }

    void CheckEverything()
    {
        ASSERT_GE(Progress().Gold(), 0);
        ASSERT_GE(Flow().PlayerGold, 0);
        CheckPlaces();
        CheckZombieCount();
        CheckPools();
        CheckThereIsAWayOut();
    }

private:
    bool Chance(float share) { return dice_.Fraction() < share; }

    template <class Range>
    auto Pick(const Range& choices)
    {
        // The remainder keeps the index in range. `choices` must not be empty, or this divides by
        // zero.
        return choices[static_cast<std::size_t>(dice_.Range(0, 1e6f)) % std::size(choices)];
    }

    /// From 1 ms to 1 s, each power of ten as likely as the next.
    void StepAtRandom() { game.Running().Step(std::pow(10.0f, dice_.Range(-3, 0))); }

    void TouchAnywhere()
    {
        constexpr std::array Phases{PointerPhase::Down, PointerPhase::Move, PointerPhase::Move, PointerPhase::Up};
        // Reaches a tenth of the screen past each edge, so some touches land outside. The phase is
        // drawn separately, so a finger may move or lift without having gone down.
        const Vec2 point = Screen::Get().Size * Vec2(dice_.Range(-0.1f, 1.1f), dice_.Range(-0.1f, 1.1f));
        Pointers::Get().Push({Pick(Phases), point, Pick(std::array{10, 11, 12})});
    }

    /// Down and up within one frame, and sometimes twice.
    void TapAButton()
    {
        std::vector<Button*> buttons = Scene::Get().FindAll<Button>();
        // Leaves the exit button out four times in five, so that it is pressed less often than the
        // others.
        std::erase_if(buttons, [&](Button* it) { return it->Object().Name == "ExitButton" && Chance(0.8f); });
        // The button is drawn again for the second tap, so the two may hit different ones. Pointer
        // 13 is not among those of TouchAnywhere, which keeps a tap apart from its fingers.
        for (int taps = Chance(0.2f) ? 2 : 1; taps > 0 && !buttons.empty(); --taps)
        {
            const WidgetFrame frame = FrameOf(Pick(buttons)->Object());
            for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up})
                Pointers::Get().Push({phase, frame.ToScreen(frame.Extent.Center()), 13});
        }
    }

    void Interrupt()
    {
        const bool isAway = Chance(0.5f);
        game.Running().SetFocus(!isAway);
        // Focus and pause change separately, so the game also meets odd pairs, such as having the
        // focus while still paused.
        if (Chance(0.5f))
            game.Running().SetPaused(isAway);
    }

    void ChangeAdvertisementLuck()
    {
        LocalAdvertisements& service = LocalAdvertisements::Get();
        service.LoadErrors.clear();
        service.DisplayErrors.clear();
        // Both kinds of error are cleared first, so at most one is set: none in 60% of the draws,
        // a failed load in 20% and a failed display in 20%.
        if (Chance(0.4f))
            (Chance(0.5f) ? service.LoadErrors : service.DisplayErrors)[AdFormat::Rewarded] = AdError::NoNetwork;
    }

    void StepOnAnItem()
    {
        const auto& items = Chance(0.5f) ? Flow().FieldWeaponAdList : Flow().FieldItemList;
        // With nothing on the field the turn is only its time step.
        if (!items.empty())
            Pick(items)->Object().SetPosition(Squad().Object().Position());
    }

    void PlayProperly()
    {
        // Back to the game, or from the settings to the lobby.
        if (game.CanTap("ResumeButton"))
            game.Tap("ResumeButton");
        else if (!Flow().IsPlayingGame && game.CanTap("ExitButton"))
            game.Tap("ExitButton");
        Autopilot(game).Fight(dice_.Range(0, 3));
    }

    void LetTimePass()
    {
        // A step averages about 0.145 seconds, so the forty come to nearly six.
        for (int frame = 0; frame < 40; ++frame)
            StepAtRandom();
    }

    static void CheckPlaces()
    {
        ecs::World::Get().Each<const ecs::LocalTransform>([](const ecs::LocalTransform& it) {
            // One NaN or infinity in any term makes the whole sum not finite, so a single check
            // covers them all.
            ASSERT_TRUE(std::isfinite(LengthSquared(it.Position) + it.Scale + glm::length(it.Rotation)));
        });
        Squad().Object().Walk(Include::Inactive, [](SceneObject& it) {
            ASSERT_TRUE(std::isfinite(LengthSquared(it.Position()) + glm::length(it.Rotation()))) << it.Path();
        });
        ASSERT_TRUE(std::isfinite(Squad().PlayerHP));

        const Vec3 squad = Squad().Object().Position();
        // The squad may stand at most 0.05 from the closest point of the navigation mesh, measured
        // after Flattened.
        ASSERT_LT(glm::length(Flattened(NavigationSurface::ActiveMesh()->ClosestPoint(squad).value() - squad)), 0.05f);
    }

    static void CheckZombieCount()
    {
        // Corpses are counted in the frame in which they become corpses, so none is waiting between frames.
        ASSERT_EQ(Battlefield::FlowData().ZombieCount, ecs::World::Get().Count<ZombieComponent>());
    }

    /// Each entity with a T is either enabled or in one of the queues, once.
    template <class T>
    static void CheckEntityPool(const Queue<ecs::Entity>& guns, const Queue<ecs::Entity>& launchers)
    {
        // Multisets keep duplicates, so an entity queued twice fails the comparison just as one
        // that was disabled but never queued.
        std::multiset<int> queued;
        for (const Queue<ecs::Entity>* queue : {&guns, &launchers})
            for (std::size_t i = 0; i < queue->Count(); ++i)
                queued.insert((*queue)[i].Index);
        std::multiset<int> disabled;
        ecs::World& world = ecs::World::Get();
        for (const ecs::Entity entity : world.AllEntities())
            if (world.Has<T>(entity) && !world.IsEnabled(entity))
                disabled.insert(entity.Index);
        ASSERT_EQ(queued, disabled);
    }

    template <class T, class Showing>
    static void CheckScenePool(const std::vector<Handle<T>>& all, const Queue<Handle<T>>& idle, const Showing& showing)
    {
        std::multiset<T*> found;
        for (std::size_t i = 0; i < idle.Count(); ++i)
            found.insert(idle[i].Get());
        for (const auto& shown : showing)
            found.insert(shown.Item.Get());
        // The size alone would miss one item held twice while another is lost, as the total stays
        // the same. The count of each member finds that.
        ASSERT_EQ(found.size(), all.size());
        for (const Handle<T>& member : all)
            ASSERT_EQ(found.count(member.Get()), 1u);
    }

    void CheckPools() const
    {
        const ResourceManager& pools = *ResourceManager::Instance();
        CheckEntityPool<EffectMoving>(pools.PooledBulletGunQueue, pools.PooledBulletLauncherQueue);
        CheckEntityPool<ExplosionShape>(pools.PooledExplosionGunShapeQueue, pools.PooledExplosionLauncherShapeQueue);
        CheckScenePool(pools.ExplosionGunPoolEffects, pools.PooledExplosionGunEffectQueue,
                       pools.UsingExplosionGunEffectList);
        CheckScenePool(pools.ExplosionLauncherPoolEffects, pools.PooledExplosionLauncherEffectQueue,
                       pools.UsingExplosionLauncherEffectList);
        // The texts are handed in when the first run begins.
        if (Flow().GetKillCount() > 0)
            CheckScenePool(Ui().UI_InGameEventTexts, pools.PooledEventTextQueue, pools.UsingEventTextList);
        // An item on the field stands for one drop point missing from the two lists, so the three
        // sizes together stay constant.
        ASSERT_EQ(Flow().SpawnWeaponPointList.size() + Flow().SpawnBoxPointList.size() + Flow().FieldItemList.size(),
                  dropPointCount_);
    }

    /// A slowed game shows something to close, at the latest once that has finished popping up.
    void CheckThereIsAWayOut()
    {
        // Passes when the game is neither frozen nor under an advertisement, or when one of the
        // closing buttons can be tapped.
        const auto hasWayOut = [&] {
            constexpr std::array Ways{"AdvertisementCloseButton", "ItemOfferTakeButton", "WeaponOfferTakeButton",
                                      "ExitButton"};
            return (!IsGameFrozen() && !IsAdvertisementUp()) ||
                   std::ranges::any_of(Ways, [&](const char* button) { return game.CanTap(button); });
        };
        ASSERT_TRUE(game.RunUntil(hasWayOut, 1));
    }

    RandomStream dice_{static_cast<std::uint64_t>(GetParam())};
    std::size_t dropPointCount_ = 0;
};

} // namespace

TEST_P(RandomPlayTest, NothingBreaks)
{
    constexpr int Turns = 1200;
    int mostKills = 0;
    for (int turn = 0; turn < Turns; ++turn)
    {
        TakeATurn();
        // An ASSERT inside the checks only leaves the function it stands in. This wrapper stops
        // the test at the turn that failed.
        ASSERT_NO_FATAL_FAILURE(CheckEverything()) << "turn " << turn;
        // The highest count is kept, since the last turn may fall in a run with no kills yet.
        mostKills = std::max(mostKills, Flow().GetKillCount());
    }
    // A seed that stayed in the menus would pass every check without having tested a battle.
    EXPECT_GT(mostKills, 0) << "this seed never got into a fight";
}

// Seeds 0 to 5: the even ones start with 300 gold, the odd ones rich.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(0, 6));
