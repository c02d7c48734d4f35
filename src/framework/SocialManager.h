#pragma once

#include "engine/services/PlayerService.h"
#include "framework/DataMaker/Scripts/MonoSingleton.h"

#include <functional>

namespace OrvaneBase
{

/// Activates the platform's game services, and offers their sign-in, achievements and leaderboards. Their answers go
/// to the log.
class SocialManager : public MonoSingleton<SocialManager>
{
public:
    /// Runs after each achievement report that succeeds.
    std::function<void()> CallBack;

    /// Signs the player in.
    void Initialize();
    /// These two sign the player in first where that is needed.
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    void AchievementReportProgress(const std::string& id, double percent);
    void LeaderboardReportScore(std::int64_t score, const std::string& boardID);
    void LeaderboardLoadScores(const std::string& boardID);
    void HasDaysSinceLastPlayed();

private:
    void OnSingletonAwake() override;
    void ProcessAuthentication(bool success);
    static void ProcessLoadedAchievements(const std::vector<engine::Achievement>& achievements);
    void ProcessAchievementReport(bool success) const;
    void ShowSignedIn(void (engine::PlayerService::*showScreen)());
};

} // namespace OrvaneBase
