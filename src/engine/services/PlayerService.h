#pragma once

#include "engine/core/Culture.h"
#include "engine/scene/Callback.h"
#include "engine/services/Service.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine
{

struct Achievement
{
    std::string Id;
    double Percent = 0;
};

struct BoardScore
{
    std::string UserId;
    std::int64_t Value = 0;
    /// The value as its board shows it.
    std::string FormattedValue;
    DateTime Date;
};

struct PlayerStatistics
{
    /// Above 0 for a failure.
    int StatusCode = 0;
    std::optional<int> DaysSinceLastPlayed;
};

/// The platform's game services: the player's account, with its achievements, leaderboards and statistics.
class PlayerService : public Service
{
public:
    /// With the service's default configuration.
    virtual void Initialize() = 0;
    virtual void SetDebugLog(bool isOn) = 0;
    /// Makes this the service that the platform signs players in to.
    virtual void Activate() = 0;

    virtual void SignIn(Callback<bool> answer) = 0;
    virtual bool IsSignedIn() const = 0;

    virtual void LoadAchievements(Callback<const std::vector<Achievement>&> answer) = 0;
    virtual void ReportAchievement(const std::string& id, double percent, Callback<bool> answer) = 0;
    virtual void ShowAchievements() = 0;

    virtual void LoadScores(const std::string& board, Callback<const std::vector<BoardScore>&> answer) = 0;
    virtual void ReportScore(const std::string& board, std::int64_t score, Callback<bool> answer) = 0;
    virtual void ShowLeaderboards() = 0;

    virtual void LoadStatistics(Callback<const PlayerStatistics&> answer) = 0;
};

} // namespace engine
