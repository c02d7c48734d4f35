/*
 * Declares an account whose achievements, scores and sign-in state live in this object alone.
 * Activate must have been called by the time a sign-in is answered, and a successful sign-in must
 * come before reports are stored. Loading works without either.
 */
#pragma once

#include "engine/core/Ambient.h"
#include "engine/services/PlayerService.h"
#include "engine/services/local/StandIn.h"

#include <map>

namespace engine
{

/// An account of one player that lasts until the game ends. It takes reports only while signed in.
class LocalPlayerService final : public StandIn<PlayerService>, public Ambient<LocalPlayerService>
{
public:
    /// Makes every sign-in fail.
    bool RefusesSignIn = false;

    LocalPlayerService() : StandIn("game services") {}

    void Initialize() override { Note("initialize"); }
    void SetDebugLog(bool isOn) override { Note("debug log {}", isOn); }
    void Activate() override;

    void SignIn(Callback<bool> answer) override;
    bool IsSignedIn() const override { return isSignedIn_; }

    void LoadAchievements(Callback<const std::vector<Achievement>&> answer) override;
    void ReportAchievement(const std::string& id, double percent, Callback<bool> answer) override;
    void ShowAchievements() override { Note("show achievements"); }

    void LoadScores(const std::string& board, Callback<const std::vector<BoardScore>&> answer) override;
    void ReportScore(const std::string& board, std::int64_t score, Callback<bool> answer) override;
    void ShowLeaderboards() override { Note("show leaderboards"); }

    void LoadStatistics(Callback<const PlayerStatistics&> answer) override;

private:
    // Set by Activate and never cleared.
    bool isActive_ = false;
    // Changes only when a sign-in is answered; a refused attempt also ends an earlier successful
    // one.
    bool isSignedIn_ = false;
    // One entry for each id, in order of first report, with the highest percentage reported.
    std::vector<Achievement> achievements_;
    /// Best first.
    std::map<std::string, std::vector<BoardScore>> boards_;
};

} // namespace engine
