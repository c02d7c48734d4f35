/*
 * Checks the memory of the headless game in two ways: the peak of one run up to the first boss
 * kill, and the growth over 200 short runs. Each scenario reads its own process's figures, so
 * nothing else may run in that process.
 */
#include "Figures.h"
#include "game/scene/GameManager.h"
#include "support/game/Autopilot.h"
#include "support/game/Battlefield.h"

#include <unistd.h>

namespace
{

const Scenario Peak("memory_peak", [] {
    HeadlessGame game;
    game.LaunchToLobby();
    Battlefield::BuyEverything();
    Autopilot pilot(game);
    pilot.StartRun();
    pilot.Fight(3600, [] { return GameManager::Instance()->BossKillCount > 0; });
    // Without this check, a run that ended early would report a peak that leaves out the later
    // sectors.
    if (Battlefield::FlowData().PlayingSectorLevel != LastSectorLevel)
        throw std::runtime_error("the squad did not reach the last sector");
    Report("headless_rss_mb", ResidentMegabytes(getpid(), "VmHWM"), "MB", AtMost(64));
});

/// Runs of half a minute, one in each sector in turn, through the result screen and back.
const Scenario Growth("memory_growth", [] {
    HeadlessGame game;
    game.FrameSeconds = 1.0f / 30;
    game.LaunchToLobby();
    Battlefield::BuyEverything();
    Autopilot pilot(game);
    double afterTwenty = 0;
    for (int run = 1; run <= 200; ++run)
    {
        pilot.StartRun();
        // Run 1 plays sector 2, and each multiple of LastSectorLevel plays sector 1.
        Battlefield::JumpToSector(run % LastSectorLevel + 1);
        pilot.Fight(30);
        // A squad that outlives the half minute is still playing, so the run is ended here before
        // the reward is collected.
        if (GameManager::Instance()->IsPlayingGame)
            GameManager::Instance()->OnGameResultSetting(false);
        pilot.CollectReward();
        // Memory taken during the first twenty runs belongs to the reference, so only later growth
        // counts: from 50 MB to 50.5 MB is 1 percent.
        if (run == 20)
            afterTwenty = ResidentMegabytes(getpid(), "VmRSS");
    }
    Report("rss_growth_percent", 100 * (ResidentMegabytes(getpid(), "VmRSS") / afterTwenty - 1), "%", AtMost(2));
});

} // namespace
