/*
 * Plays whole games headlessly with an autopilot and reports how long and how far the squad gets,
 * as a check on the balance of the tables. For each scenario, MediansOverSeeds starts one child
 * process per seed, brings its game to the lobby and hands it to a play function. That function
 * returns a short row of numbers, and the parent takes the median of each column. The scenarios
 * read the medians by index, so the order of values in a play function's return must match the
 * Report calls.
 */
#include "ChildProcess.h"
#include "Figures.h"
#include "game/scene/GameDataManager.h"
#include "game/scene/GameManager.h"
#include "game/scene/PlayerController.h"
#include "support/game/Autopilot.h"
#include "support/game/Battlefield.h"

#include <fmt/core.h>

#include <cstdlib>

namespace
{

constexpr int SeedCount = 5;
constexpr int MostRuns = 60;
constexpr float LongestRun = 3600;

/// The medians, over the seeds, of the numbers that `play` returns.
std::vector<double> MediansOverSeeds(std::vector<double> (*play)(HeadlessGame&))
{
    // The children are all started before a result is awaited, so the seeds run side by side.
    // Calling Results in the first loop would run them one after another.
    std::vector<ChildProcess> players;
    for (int seed = 1; seed <= SeedCount; ++seed)
    {
        players.emplace_back([=] {
            // Built inside the lambda, the game exists only in the child process, and the parent
            // never holds one.
            HeadlessGame game;
            game.Setup.Seed = seed;
            game.FrameSeconds = 1.0f / 30;
            game.LaunchToLobby();
            return play(game);
        });
    }

    std::vector<std::vector<double>> columns;
    for (const ChildProcess& player : players)
    {
        const std::vector<double> results = player.Results();
        // The rows of one play function have the same length, so this sizes the table for the
        // first seed and changes nothing for later ones.
        columns.resize(results.size());
        for (std::size_t i = 0; i < results.size(); ++i)
            columns[i].push_back(results[i]);
    }
    std::vector<double> medians(columns.size());
    // With five seeds Median takes index 2 of the sorted column, the third smallest value.
    std::ranges::transform(columns, medians.begin(), Median);
    return medians;
}

int Sector()
{
    return Battlefield::FlowData().PlayingSectorLevel;
}

/// With BALANCE_TRACE set, tells how each run went: the thing to read when tuning the tables.
void Trace(const HeadlessGame& game, int run, float seconds)
{
    if (!std::getenv("BALANCE_TRACE"))
        return;
    const GameDataManager& progress = *GameDataManager::Instance();
    const GameManager& manager = *GameManager::Instance();
    // This goes to stderr, which keeps the trace apart from the figures that Report prints to
    // stdout.
    fmt::print(stderr,
               "seed {} run {}: sector {} after {:.0f} s, {}, {} kills, {} gold; soldiers {}, attack {}, health {}, "
               "rifle {}\n",
               game.Setup.Seed, run, Sector(), seconds, PlayerController::Instance()->PlayerHP > 0 ? "alive" : "dead",
               manager.GetKillCount(), manager.PlayerGold, progress.PlayerStartUnitCount(), progress.PlayerAttackLv(),
               progress.PlayerHealthLv(), progress.WeaponRifleLv());
}

/// From an empty save to the last sector: the first run's sector and seconds, the runs, and the longest dry streak.
std::vector<double> PlayCampaign(HeadlessGame& game)
{
    Autopilot pilot(game);
    std::vector<double> figures;
    int runs = 0;
    int streak = 0;
    int longestStreak = 0;
    // The count goes up before the test, so at most 59 runs are played. A campaign that never
    // reaches the last sector leaves with runs at 60, which lies outside the budget of 15 to 40.
    while (++runs < MostRuns)
    {
        pilot.StartRun();
        const float seconds = pilot.Fight(LongestRun, [] { return Sector() == LastSectorLevel; });
        Trace(game, runs, seconds);
        if (runs == 1)
            figures = {static_cast<double>(Sector()), seconds};
        // Leaving before the reward and the shop keeps the final run out of the streak.
        if (Sector() == LastSectorLevel)
            break;
        pilot.CollectReward();
        // A run after which nothing is bought lengthens the streak, and a purchase resets it. Shop
        // results of 2, 0, 0, 1 give streaks of 0, 1, 2, 0 and a longest streak of 2.
        streak = pilot.Shop() == 0 ? streak + 1 : 0;
        longestStreak = std::max(longestStreak, streak);
    }
    figures.insert(figures.end(), {static_cast<double>(runs), static_cast<double>(longestStreak)});
    return figures;
}

std::vector<double> StandStill(HeadlessGame& game)
{
    Autopilot(game).StartRun();
    // A timeout has no sector worth reporting. The exception makes the child exit with 1, and
    // Results then throws in the parent.
    if (!game.RunUntil([] { return !GameManager::Instance()->IsPlayingGame; }, LongestRun))
        throw std::runtime_error("a squad that stands still never lost");
    return {static_cast<double>(Sector())};
}

/// The seconds that a squad with every upgrade lasts in the endless sector, and the bosses it kills there.
std::vector<double> PlayFullyUpgraded(HeadlessGame& game)
{
    Battlefield::BuyEverything();
    Autopilot pilot(game);
    pilot.StartRun();
    // The fight is an argument, so it is played whether or not tracing is on. It must come first,
    // since the next Fight counts the seconds from where this one stopped.
    Trace(game, 0, pilot.Fight(LongestRun, [] { return Sector() == LastSectorLevel; }));
    const float seconds = pilot.Fight(LongestRun);
    return {seconds, static_cast<double>(GameManager::Instance()->BossKillCount)};
}

const Scenario Campaign("balance_campaign", [] {
    const std::vector<double> figures = MediansOverSeeds(PlayCampaign);
    Report("first_run_sector", figures[0], "sector", {2, 3});
    Report("first_run_seconds", figures[1], "s", {60, 240});
    Report("runs_to_sector_10", figures[2], "runs", {15, 40});
    Report("runs_without_purchase", figures[3], "runs", AtMost(2));
});

const Scenario Extremes("balance_extremes", [] {
    Report("standing_still_sector", MediansOverSeeds(StandStill)[0], "sector", AtMost(2));
    const std::vector<double> endless = MediansOverSeeds(PlayFullyUpgraded);
    Report("endless_seconds", endless[0], "s", {60, LongestRun / 2});
    Report("endless_bosses", endless[1], "bosses");
});

} // namespace
