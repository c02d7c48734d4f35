#include "support/game/ScreenTest.h"

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>
#include <set>

using namespace engine;
using testing::Contains;
using testing::UnorderedElementsAreArray;

namespace
{

/// What a launch reads of the progress: gold, soldiers, their places, best sector and levels.
using Belongings = std::tuple<int, int, bool, bool, int, std::array<int, 8>>;

class InterruptedSaveTest : public ScreenTest
{
protected:
    static constexpr int StartingGold = 100'000;
    static constexpr int RunGold = 700;
    static constexpr int EndSector = 3;

    /// The game runs only in the children until they are all done: a process forked from one that has the game's
    /// threads could not run it.
    void SetUp() override {}

    /// Runs `act` in the lobby of a game in a child process, which kills itself at each step of the writes that
    /// follow, one launch a step, until a launch gets through them all. Relaunches on what each kill left behind, and
    /// expects only the states that `expected` gives (once the tables are loaded) and all of them, the last of which
    /// is where the finished launch ends.
    void ExpectEveryKillToLeaveOneOf(const std::function<void()>& act,
                                     const std::function<std::vector<Belongings>()>& expected)
    {
        std::vector<std::unique_ptr<TempDirectory>> launches;
        for (int step = 1;; ++step)
        {
            auto data = std::make_unique<TempDirectory>();
            data->Write("progress.json", nlohmann::json{{"PlayerGold", StartingGold}}.dump());
            const bool isKilled = IsKilledAtStep(data->Path(), step, act);
            launches.push_back(std::move(data));
            if (!isKilled || HasFailure())
                break;
        }
        ASSERT_FALSE(HasFailure());

        std::set<Belongings> seen;
        std::vector<Belongings> states;
        for (std::size_t launch = 0; launch < launches.size(); ++launch)
        {
            game.Setup.DataDirectory = launches[launch]->Path();
            game.LaunchToLobby();
            states = expected();
            const Belongings state = Read();
            seen.insert(state);
            if (launch + 1 < launches.size())
                EXPECT_THAT(states, Contains(state)) << "killed at step " << launch + 1;
            else
                EXPECT_EQ(state, states.back()) << "not killed";
            game.Quit();
        }
        EXPECT_THAT(seen, UnorderedElementsAreArray(states));
    }

    static Belongings Read()
    {
        const GameDataManager& progress = Progress();
        return {progress.Gold(),
                progress.PlayerStartUnitCount(),
                progress.HasLeftStartUnit(),
                progress.HasRightStartUnit(),
                progress.HighScoreSector(),
                {progress.PlayerSpeedLv(), progress.PlayerAttackLv(), progress.PlayerHealthLv(),
                 progress.WeaponPistolLv(), progress.WeaponRifleLv(), progress.WeaponShotGunLv(),
                 progress.WeaponLauncherLv(), progress.WeaponFlameThrowerLv()}};
    }

    static Belongings With(int gold, int best = 1, std::array<int, 8> levels = {1, 1, 1, 1, 1, 1, 1, 1})
    {
        return {gold, Tables().DefaultUnitCount, false, false, best, levels};
    }

    /// Plays a run that earns RunGold and ends in EndSector, then takes the result's reward.
    void EndRunAndCollect(std::string_view button)
    {
        StartQuietRun();
        Flow().SectorSetting(EndSector, true);
        Squad().GainGold(RunGold);
        Squad().PlayerTakeDamage(Squad().PlayerHP);
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("ResultCollectButton"); }, 5));
        if (button == "ResultAdButton")
            WatchAdvertisement(button);
        else
            game.Tap(button);
        game.Run(3);
    }

    static int Reward() { return Tables().SectorDictionaty.At(EndSector).SECTOR_REWARD_VALUE; }

    /// Before the run's end, after it, and with the reward.
    static std::vector<Belongings> ResultStates(int reward)
    {
        return {With(StartingGold), With(StartingGold + RunGold, EndSector - 1),
                With(StartingGold + RunGold + reward, EndSector - 1)};
    }

private:
    /// False when the child got through the writes without being killed.
    bool IsKilledAtStep(const std::filesystem::path& data, int step, const std::function<void()>& act)
    {
        const pid_t child = fork();
        if (child == 0)
        {
            int stepsLeft = 0;
            game.Setup.DataDirectory = data;
            game.Setup.AfterSaveStep = [&] {
                if (stepsLeft > 0 && --stepsLeft == 0)
                    raise(SIGKILL);
            };
            try
            {
                game.LaunchToLobby();
                stepsLeft = step;
                act();
                game.Quit();
            }
            catch (const std::exception& error)
            {
                fmt::print(stderr, "{}\n", error.what());
                _exit(EXIT_FAILURE);
            }
            _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            return true;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "the launch of step " << step;
        return false;
    }
};

} // namespace

TEST_F(InterruptedSaveTest, ASquadLevelKilledAtAnyStepIsBoughtWholeOrNotAtAll)
{
    ExpectEveryKillToLeaveOneOf(
        [&] { game.Tap("BuySpeedButton"); },
        [] {
            const int price = *Tables().PriceOf(PlayerStatType::SPEED, 2);
            return std::vector{With(StartingGold), With(StartingGold - price, 1, {2, 1, 1, 1, 1, 1, 1, 1})};
        });
}

TEST_F(InterruptedSaveTest, AWeaponLevelKilledAtAnyStepIsBoughtWholeOrNotAtAll)
{
    ExpectEveryKillToLeaveOneOf(
        [&] {
            game.Tap("WeaponTabButton");
            game.Tap("BuyRifleButton");
        },
        [] {
            const int price = *Tables().PriceOf(WeaponType::RIFLE, 2);
            return std::vector{With(StartingGold), With(StartingGold - price, 1, {1, 1, 1, 1, 2, 1, 1, 1})};
        });
}

TEST_F(InterruptedSaveTest, AStartingSoldierKilledAtAnyStepIsBoughtWholeOrNotAtAll)
{
    ExpectEveryKillToLeaveOneOf([&] { game.Tap("RecruitLeftButton"); },
                                [] {
                                    Belongings bought = With(StartingGold - Tables().UnitPrice);
                                    std::get<1>(bought) += 1;
                                    std::get<2>(bought) = true;
                                    return std::vector{With(StartingGold), bought};
                                });
}

TEST_F(InterruptedSaveTest, KilledOnTheResultScreenThePlainRewardIsThereOnceIfItWasChosen)
{
    ExpectEveryKillToLeaveOneOf([&] { EndRunAndCollect("ResultCollectButton"); },
                                [] { return ResultStates(Reward()); });
}

TEST_F(InterruptedSaveTest, KilledOnTheResultScreenTheMultipliedRewardIsThereOnceIfTheAdvertisementPaid)
{
    ExpectEveryKillToLeaveOneOf(
        [&] { EndRunAndCollect("ResultAdButton"); },
        [] { return ResultStates(RoundToInt(Tables().ResultRewardMultipleAD * static_cast<float>(Reward()))); });
}
