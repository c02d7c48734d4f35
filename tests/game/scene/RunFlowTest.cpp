/*
 * Drives a run through its flow object and checks what sector changes, kill reports and the end of
 * a run leave behind. RunFlowTest compares the gates with the shared battlefield data, while
 * DropsTest first sets the drop cycles of sector 1 and then feeds kills through Report or
 * candidate points through Chosen. The helpers work on the live lists and tables of the game, so
 * what one step drops, takes or sets is still there for the next step of the same test.
 */
#include "engine/ecs/World.h"
#include "game/scene/GateController.h"
#include "support/game/RunTest.h"

using namespace engine;
using testing::ElementsAre;

namespace
{

class RunFlowTest : public RunTest
{
protected:
    // The count alone says which gates are open, because the partition check has shown that the
    // open ones come before the closed ones: 3 means gates 0, 1 and 2.
    static int OpenGates()
    {
        const auto& gates = Flow().SectorGates;
        EXPECT_TRUE(std::ranges::is_partitioned(gates, &GateController::IsGateOpen));
        return static_cast<int>(std::ranges::count_if(gates, &GateController::IsGateOpen));
    }

    /// The sector, the zombies counted, and whether the squad is inside.
    static auto State()
    {
        const GameFlowData& flow = Battlefield::FlowData();
        return std::tuple(flow.PlayingSectorLevel, flow.ZombieCount, flow.IsEnterPlayerInSector);
    }
};

class DropsTest : public RunTest
{
protected:
    static constexpr float Cycle = 5;

    void SetUp() override
    {
        RunTest::SetUp();
        Row().WEAPON_DROP_CYCLE_COUNT = Row().BOX_DROP_CYCLE_COUNT = 10;
        Row().WEAPON_DROP_CYCLE_TIME = Row().BOX_DROP_CYCLE_TIME = Cycle;
        // The two rates differ, so an item's WeaponOfferRate tells whether kills or time brought
        // it.
        Tables().WeaponCountOfferRate = 0.25f;
        Tables().WeaponTimeOfferRate = 0.5f;
    }

    // Returns a reference, so writing through it changes the table the running game reads. Sector
    // 1 is the default because a run starts there.
    static OrvaneGame::TableSector& Row(int sector = 1) { return Tables().SectorDictionaty.At(sector); }

    /// What a report of so many kills drops: "W" for a weapon and "B" for a box.
    static std::string Report(int kills)
    {
        // Items already on the field are left out by their count, which relies on new ones being
        // appended and on none being removed during the call. The weapon is appended before the
        // box, hence "WB" for both.
        const std::size_t before = Flow().FieldItemList.size();
        Flow().OnIncreaseKillCount(kills);
        std::string dropped;
        for (std::size_t item = before; item < Flow().FieldItemList.size(); ++item)
            dropped += Flow().FieldItemList[item]->ItemType == FieldItemType::WEAPON ? "W" : "B";
        return dropped;
    }

    /// The one that is taken of free points at these distances ahead of the squad, if any is.
    static std::optional<float> Chosen(std::initializer_list<float> distances)
    {
        const Vec3 squad = Squad().Object().Position();
        // The free points are replaced, so calls do not affect one another and the caller's
        // distances are the whole choice.
        Flow().SpawnBoxPointList.clear();
        for (const float distance : distances)
            Flow().SpawnBoxPointList.emplace_back(&PointAt(squad + WorldForward * distance));
        // The chosen point must also leave the free list, or a second drop could land on it. With
        // no choice the list keeps its size.
        const ItemSpwanPoint* chosen = Flow().OnFindNearDropPoint(DropItemType::BOX);
        EXPECT_EQ(Flow().SpawnBoxPointList.size(), distances.size() - (chosen ? 1 : 0));
        // Turns the position back into the distance that was passed in, which works because the
        // points differ from the squad only along z.
        return chosen ? std::optional(chosen->GetPosition().z - squad.z) : std::nullopt;
    }
};

} // namespace

TEST_F(RunFlowTest, ALaterSectorOpensItsGatesAddsItsTimeAndKeepsTheHorde)
{
    EXPECT_EQ(OpenGates(), 1);
    EXPECT_EQ(State(), std::tuple(1, 0, true));
    // Fields that are not named here fall back to their defaults, so the sector and the flag for
    // being inside must come from SectorSetting itself.
    Battlefield::FlowData() = {.ZombieCount = 7, .IsBossCreate = true, .SpawnInitAccumTime = 3};
    Flow().IsSectorDataLoad = true;
    Ui().RemainTime = 10;

    Flow().SectorSetting(3);
    EXPECT_EQ(OpenGates(), 3);
    EXPECT_EQ(State(), std::tuple(3, 7, false));
    EXPECT_FALSE(Battlefield::FlowData().IsBossCreate);
    EXPECT_EQ(Battlefield::FlowData().SpawnInitAccumTime, 0);
    EXPECT_FALSE(Flow().IsSectorDataLoad);
    // A later sector adds its limit to the 10 that were left; it does not replace them.
    EXPECT_EQ(Ui().RemainTime, 10 + Tables().SectorDictionaty.At(3).LIMIT_TIME);
    EXPECT_EQ(ecs::World::Get().Singleton<SectorDataInfo>()->Level, 3);
}

TEST_F(RunFlowTest, ASectorBeyondTheLastChangesNeitherGatesNorTimeAndOneBeforeTheFirstStartsAfresh)
{
    Battlefield::FlowData().ZombieCount = 7;
    Ui().RemainTime = 10;
    Flow().SectorSetting(LastSectorLevel + 1);
    // The level is held at the last sector, yet the sector data stays that of sector 1, so the
    // gates and the time stay as they were.
    EXPECT_EQ(State(), std::tuple(LastSectorLevel, 7, false));
    EXPECT_EQ(OpenGates(), 1);
    EXPECT_EQ(Ui().RemainTime, 10);
    EXPECT_EQ(Flow().CurrentSectorData->INDEX, 1);

    // Level 0 becomes a fresh sector 1: the 7 zombies are forgotten, and the time is set to the
    // limit where a later sector would add to it.
    Flow().SectorSetting(0);
    EXPECT_EQ(State(), std::tuple(1, 0, true));
    EXPECT_EQ(Ui().RemainTime, Flow().CurrentSectorData->LIMIT_TIME);
}

TEST_F(RunFlowTest, TheNextRunInheritsNothingFromTheLast)
{
    const auto freePoints = [] {
        return std::pair(Flow().SpawnWeaponPointList.size(), Flow().SpawnBoxPointList.size());
    };
    // Taken before anything drops, as each drop uses up a free point.
    const auto pointsAtFirst = freePoints();
    Battlefield::JumpToSector(4);
    game.Run(1);
    Battlefield::Equip(WeaponDetailType::Launcher);
    Flow().OnIncreaseKillCount(1000);
    Flow().BossKillCount = 3;
    // Without these two items the later checks on free points and children would pass even if
    // nothing were cleaned up.
    ASSERT_EQ(Flow().FieldItemList.size(), 2);
    const int earned = Flow().PlayerGold;

    RunOutOfTime();
    EXPECT_EQ(Progress().Gold(), earned);
    EXPECT_EQ(freePoints(), pointsAtFirst);
    // Dropped items are children of the flow object, so an empty list means that their objects are
    // gone too.
    EXPECT_TRUE(Flow().Object().Children().empty());

    StartOver();
    EXPECT_EQ(State(), std::tuple(1, 0, true));
    EXPECT_EQ(OpenGates(), 1);
    // Gold is the one of the three that carries over: it was saved when the run ended, and the new
    // run starts from it.
    EXPECT_EQ(std::tuple(Flow().GetKillCount(), Flow().BossKillCount, Flow().PlayerGold), std::tuple(0, 0, earned));
    EXPECT_EQ(Held(), WeaponDetailType::OneHandGun);
    EXPECT_LT(distance(Squad().Object().Position(), Flow().StartPoint->Position()), 0.01f);
    EXPECT_LT(distance(Camera::Main()->Object().LocalPosition(), Flow().InGameCameraPosition), 0.01f);
    EXPECT_TRUE(std::ranges::none_of(Flow().LobbyUnits, &SceneObject::IsActiveSelf));
}

TEST_F(RunFlowTest, ASkippedAdvertisementSucceedsAtOnceAndNeverFails)
{
    Progress().SetIsSkip_AD(true);
    int successes = 0;
    const auto fail = [] { ADD_FAILURE(); };
    Flow().OnRewardedAd([&] { ++successes; }, fail);
    Flow().OnInterstitialAd([&] { ++successes; }, fail);
    // An empty success callback is allowed and must not be called.
    Flow().OnRewardedAd({}, fail);
    // Read straight after the calls with no frame in between, so success has to be reported before
    // they return.
    EXPECT_EQ(successes, 2);
    EXPECT_FALSE(game.RunUntil(&IsAdvertisementUp, 1));
}

TEST_F(RunFlowTest, WholeRandomValuesIncludeBothEndsAndPositiveAnglesTurnRight)
{
    // Feeds in both ends of the random range: 0 must give the low bound 1, and 1 must give 3 and
    // not run past it to 4.
    Random::Get().Dictate({0, 1});
    EXPECT_EQ(GameManager::RandomValue(1, 3), 1);
    EXPECT_EQ(GameManager::RandomValue(1, 3), 3);
    EXPECT_LT(distance(GameManager::GetPlusDirectionY(WorldForward, 90), WorldRight), 1e-5f);
}

TEST_F(DropsTest, AWeaponComesWithTheLastKillOfItsCycleAndABoxWithTheOneAfter)
{
    std::vector<std::string> drops;
    for (int kill = 1; kill <= 22; ++kill)
        if (const std::string dropped = Report(1); !dropped.empty())
            drops.push_back(dropped + std::to_string(kill));
    // The weapon is due when its count reaches 10, the box when its count exceeds 10, and each
    // count starts again after its drop. That puts weapons at 10 and 20 and boxes at 11 and 22. No
    // game time passes between reports, so the time cycle stays out of it.
    EXPECT_THAT(drops, ElementsAre("W10", "B11", "W20", "B22"));
}

TEST_F(DropsTest, OneReportPaysForEveryKillButDropsOneOfEachAndOutsideARunNothing)
{
    Row().KILL_REWARD = 3;
    // Fifty kills span five cycles of 10 but bring one weapon and one box, while gold is paid for
    // all of them: 50 * 3 = 150.
    EXPECT_EQ(Report(50), "WB");
    EXPECT_EQ(Flow().PlayerGold, 150);
    // The cycles passed over are not owed, so the next kill drops nothing and adds just its 3
    // gold.
    EXPECT_EQ(Report(1), "");
    RunOutOfTime();
    EXPECT_EQ(Report(50), "");
    EXPECT_EQ(Flow().PlayerGold, 153);
}

TEST_F(DropsTest, ADropThatIsDueByTimeWaitsForAKillAndHasItsOwnChanceOfAnOffer)
{
    FreezeGame();
    // More than a whole cycle, 6 against 5, but under a freeze it does not count towards the drop.
    game.Run(Cycle + 1);
    ThawGame();
    EXPECT_EQ(Report(1), "");

    game.Run(Cycle + 1);
    EXPECT_TRUE(Flow().FieldItemList.empty());
    ASSERT_EQ(Report(1), "WB");
    EXPECT_EQ(Flow().FieldItemList[0]->WeaponOfferRate, 0.5f);

    game.Run(Cycle + 1);
    // Now the weapon is due by time and by kills at once, and the rate for kills wins: 0.25, not
    // 0.5.
    ASSERT_EQ(Report(10), "WB");
    // Second from the end is the weapon, since the box is appended after it.
    EXPECT_EQ(Flow().FieldItemList.rbegin()[1]->WeaponOfferRate, 0.25f);
}

TEST_F(DropsTest, WeaponsComeFromTheBestSectorUntilTheRunIsBeyondIt)
{
    // Table 1 yields rifles and table 2 launchers, so the kind that drops shows which sector's row
    // was used.
    Tables().DropWeaponDictionary.At(1).Initialization({.RIFLE_RATE = 1});
    Tables().DropWeaponDictionary.At(2).Initialization({.LAUNCHER_RATE = 1});
    Row(1).WEAPON_DROP_INDEX = Row(6).WEAPON_DROP_INDEX = 1;
    Row(5).WEAPON_DROP_INDEX = 2;
    Progress().SetHighScoreSector(5);
    // With a best sector of 5, a run in sector 1 uses row 5 and gets a launcher, though its own
    // row would give a rifle. In sector 6 the run is past its best and uses row 6.
    for (const auto& [sector, kind] : {std::pair(1, WeaponDetailType::Launcher), {6, WeaponDetailType::Rifle}})
    {
        Flow().SectorSetting(sector);
        ASSERT_EQ(Report(1000), "WB");
        const FieldItemController& weapon = *Flow().FieldItemList.rbegin()[1];
        EXPECT_EQ(weapon.WeaponType, kind);
        EXPECT_EQ(weapon.UseValue, KeyOf(kind));
    }
}

TEST_F(DropsTest, TheNearestPointThatIsInViewAndClearOfTheSquadIsTaken)
{
    // Points at 2 and 3 are too close to the squad, so 5 is the nearest that counts. The next line
    // shows that 4 is already clear.
    EXPECT_EQ(Chosen({6, 2, 5, 3}), 5);
    EXPECT_EQ(Chosen({5, 3, 4}), 4);
    // When no point is clear of the squad, the nearest one is taken all the same.
    EXPECT_EQ(Chosen({3, 1, 2}), 1);
    // The 8 is clear of the squad but eleventh by distance, so it is not considered, and the
    // choice falls back to the nearest, 1.
    EXPECT_EQ(Chosen({8, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3}), 1) << "only the ten nearest count";
    EXPECT_EQ(Chosen({-20, 22}), 22) << "the camera looks ahead";
    // With both points out of view the fallback again takes the nearer one.
    EXPECT_EQ(Chosen({-90, -50}), -50);
}

TEST_F(DropsTest, NothingLandsBeyondAGateThatIsStillClosed)
{
    const Vec3 gate = Flow().SectorGates[1]->Object().Position();
    // The squad stands 6 short of the closed gate, so a point at 8 lies 2 beyond it.
    MoveSquadTo(gate - WorldForward * 6.0f);
    EXPECT_EQ(Chosen({8, -10}), -10);
    // The gate is a firm limit: the fallback to the nearest point does not reach past it, and
    // nothing is chosen.
    EXPECT_EQ(Chosen({8, 12, 30}), std::nullopt);
    Flow().SectorSetting(2);
    EXPECT_EQ(Chosen({8, -10}), 8);
}

TEST_F(DropsTest, WithoutAFreePointNothingIsCreated)
{
    Flow().SpawnWeaponPointList.resize(1);
    Flow().SpawnBoxPointList.clear();
    EXPECT_EQ(Report(50), "W");
    // Counts the objects, so that a drop which finds no point cannot leave one behind unseen.
    const std::size_t items = Flow().Object().Children().size();
    EXPECT_EQ(Report(50), "");
    EXPECT_EQ(Flow().Object().Children().size(), items);

    // Destroying the weapon gives back the point it stood on, which makes the next drop possible.
    Flow().FieldItemList.front()->OnDestroyObject();
    EXPECT_EQ(Report(50), "W");
}
