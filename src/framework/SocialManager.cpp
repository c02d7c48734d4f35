/*
 * Passes sign-in, achievement, leaderboard and statistics requests to the platform's player
 * service and logs what comes back through callbacks. Waking initializes the service and then
 * activates it. Initialize signs the player in and, on success, goes on to load the achievements.
 * Callers get no return value.
 */
#include "framework/SocialManager.h"

#include "engine/services/Services.h"

using namespace engine;

namespace OrvaneBase
{
namespace
{

PlayerService& Sdk()
{
    return *Services::Get().Player;
}

void LogScores(const std::vector<BoardScore>& scores)
{
    if (scores.empty())
        return Log::Info("No scores loaded");
    Log::Info("Got {} scores", scores.size());
    std::string table = "Leaderboard:\n";
    for (const BoardScore& score : scores)
        table +=
            fmt::format("\t{} {} {}\n", score.UserId, score.FormattedValue, Culture::Get().DateTimeText(score.Date));
    Log::Info("{}", table);
}

void LogScoreReport(bool success)
{
    Log::Info("LeaderboardReportScore / {}", success ? "True" : "False");
}

void LogDaysAway(const PlayerStatistics& statistics)
{
    // Zero and negative status codes pass, positive ones don't. The number of days is optional, so
    // it must also be present before it is dereferenced.
    if (statistics.StatusCode <= 0 && statistics.DaysSinceLastPlayed)
        Log::Info("It has been {} days", *statistics.DaysSinceLastPlayed);
}

} // namespace

void SocialManager::OnSingletonAwake()
{
    Sdk().Initialize();
    Sdk().SetDebugLog(true);
    Sdk().Activate();
}

void SocialManager::Initialize()
{
    Sdk().SignIn({this, [this](bool success) { ProcessAuthentication(success); }});
}

void SocialManager::ProcessAuthentication(bool success)
{
    if (!success)
        return Log::Info("Failed to authenticate");
    Log::Info("Authenticated, checking achievements");
    Sdk().LoadAchievements({this, ProcessLoadedAchievements});
}

void SocialManager::ProcessLoadedAchievements(const std::vector<Achievement>& achievements)
{
    if (achievements.empty())
        Log::Info("Error: no achievements found");
    else
        Log::Info("Got {} achievements", achievements.size());
}

void SocialManager::ShowAchievementsUI()
{
    ShowSignedIn(&PlayerService::ShowAchievements);
}

void SocialManager::ShowLeaderboardUI()
{
    ShowSignedIn(&PlayerService::ShowLeaderboards);
}

// Takes the screen as a pointer to a member function, so both screens share one sign-in path.
void SocialManager::ShowSignedIn(void (PlayerService::*showScreen)())
{
    // Holds the pointer by value, because the sign-in answer may come after this method has
    // returned.
    const auto showIf = [showScreen](bool isSignedIn) {
        if (isSignedIn)
            (Sdk().*showScreen)();
    };
    // A signed-in player gets the screen at once. Otherwise the same lambda receives the sign-in
    // result, and a refusal shows nothing.
    if (Sdk().IsSignedIn())
        showIf(true);
    else
        Sdk().SignIn({this, showIf});
}

void SocialManager::AchievementReportProgress(const std::string& id, double percent)
{
    Sdk().ReportAchievement(id, percent, {this, [this](bool success) { ProcessAchievementReport(success); }});
}

void SocialManager::ProcessAchievementReport(bool success) const
{
    if (!success)
        return Log::Info("Failed to report achievement");
    // Calling an empty std::function would throw std::bad_function_call.
    if (CallBack)
        CallBack();
    Log::Info("Successfully reported achievement progress");
}

void SocialManager::LeaderboardReportScore(std::int64_t score, const std::string& boardID)
{
    Sdk().ReportScore(boardID, score, {this, LogScoreReport});
}

void SocialManager::LeaderboardLoadScores(const std::string& boardID)
{
    Sdk().LoadScores(boardID, {this, LogScores});
}

void SocialManager::HasDaysSinceLastPlayed()
{
    Sdk().LoadStatistics({this, LogDaysAway});
}

} // namespace OrvaneBase
