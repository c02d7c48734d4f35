/*
 * Drives the social manager against a local player service that can refuse the sign-in, and checks
 * the calls that reach the service and the answers that the manager logs. The fixture launches the
 * manager, and answers need frames to arrive, so tests step or call Answers before they look.
 * Whether a screen opens or a report succeeds depends on the sign-in that came before.
 */
#include "framework/SocialManager.h"

#include "engine/services/local/LocalPlayerService.h"
#include "support/game/ServiceTest.h"

using namespace engine;
using OrvaneBase::SocialManager;
using testing::ElementsAre;

namespace
{

class SocialManagerTest : public ServiceTest
{
protected:
    SocialManagerTest() { LaunchWith(R"("SocialManager": {})"); }

    static SocialManager& Social() { return *SocialManager::Instance(); }

    /// What the manager logs once the service has answered.
    std::vector<std::string> Answers()
    {
        // Gives the service time to answer; its own lines are then taken out, so that only the
        // manager's are left.
        game.Run(0.1f);
        std::vector<std::string> lines = TakeLines();
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("game services: "); });
        return lines;
    }
};

} // namespace

TEST_F(SocialManagerTest, ScreensSignThePlayerInFirst)
{
    EXPECT_THAT(TakeLines("game services: "), ElementsAre("initialize", "debug log true", "activate"));
    LocalPlayerService::Get().RefusesSignIn = true;
    // Refused, so the log has a sign-in but no screen. The next call signs in again and opens the
    // leaderboards, and the last one, already signed in, opens its screen without asking.
    Social().ShowAchievementsUI();
    game.Step();
    LocalPlayerService::Get().RefusesSignIn = false;
    Social().ShowLeaderboardUI();
    game.Step();
    Social().ShowAchievementsUI();
    EXPECT_THAT(TakeLines("game services: "),
                ElementsAre("sign in", "sign in", "show leaderboards", "show achievements"));
}

TEST_F(SocialManagerTest, ReportsSucceedOnlyOnceSignedIn)
{
    // Runs once in the whole test, just ahead of the line for the achievement that was reported
    // successfully.
    Social().CallBack = [] { Log::Info("called back"); };
    const auto reportAll = [] {
        Social().AchievementReportProgress("first", 50);
        Social().LeaderboardReportScore(1200, "kills");
        Social().LeaderboardLoadScores("kills");
        Social().HasDaysSinceLastPlayed();
    };
    LocalPlayerService::Get().RefusesSignIn = true;
    Social().Initialize();
    // Without a sign-in the first three calls log a failure each, and the question about days logs
    // nothing.
    reportAll();
    EXPECT_THAT(Answers(), ElementsAre("Failed to authenticate", "Failed to report achievement",
                                       "LeaderboardReportScore / False", "No scores loaded"));

    LocalPlayerService::Get().RefusesSignIn = false;
    Social().Initialize();
    EXPECT_THAT(Answers(), ElementsAre("Authenticated, checking achievements", "Error: no achievements found"));
    reportAll();
    // The first successful sign-in found no achievements. This one comes after "first" was
    // reported and finds 1.
    Social().Initialize();
    EXPECT_THAT(Answers(),
                ElementsAre("called back", "Successfully reported achievement progress",
                            "LeaderboardReportScore / True", "Got 1 scores",
                            "Leaderboard:\n\tplayer 1,200 " + Culture::Get().DateTimeText(now) + "\n",
                            "It has been 0 days", "Authenticated, checking achievements", "Got 1 achievements"));
}
