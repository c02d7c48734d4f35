/*
 * Simulates a player account in memory. Requests are logged and answered through Later, while
 * accepted reports change the stored data at once. Signing in takes effect only when its queued
 * answer runs, so a report made in between is still refused.
 */
#include "engine/services/local/LocalPlayerService.h"

#include "engine/core/Application.h"

namespace engine
{

void LocalPlayerService::Activate()
{
    Note("activate");
    isActive_ = true;
}

void LocalPlayerService::SignIn(Callback<bool> answer)
{
    Note("sign in");
    Later([this, answer] {
        // Judged when the answer runs, so an Activate that follows the request but precedes the
        // next Update still counts.
        isSignedIn_ = isActive_ && !RefusesSignIn;
        answer(isSignedIn_);
    });
}

void LocalPlayerService::LoadAchievements(Callback<const std::vector<Achievement>&> answer)
{
    Note("load achievements");
    // The list is copied now, so reports made before the answer don't show in it.
    Later([answer, achievements = achievements_] { answer(achievements); });
}

void LocalPlayerService::ReportAchievement(const std::string& id, double percent, Callback<bool> answer)
{
    Note("report achievement {} at {} %", id, percent);
    Later([answer, isTaken = isSignedIn_] { answer(isTaken); });
    if (!isSignedIn_)
        return;
    // Progress never goes back: after 60, a report of 40 leaves 60.
    const auto known = std::ranges::find(achievements_, id, &Achievement::Id);
    if (known == achievements_.end())
        achievements_.push_back({id, percent});
    else
        known->Percent = std::max(known->Percent, percent);
}

void LocalPlayerService::LoadScores(const std::string& board, Callback<const std::vector<BoardScore>&> answer)
{
    Note("load scores of {}", board);
    Later([answer, scores = boards_[board]] { answer(scores); });
}

void LocalPlayerService::ReportScore(const std::string& board, std::int64_t score, Callback<bool> answer)
{
    Note("report score {} to {}", score, board);
    Later([answer, isTaken = isSignedIn_] { answer(isTaken); });
    if (!isSignedIn_)
        return;
    std::vector<BoardScore>& scores = boards_[board];
    // Keeps the board descending, with equal scores in order of arrival: a new 20 in 30, 20, 10
    // lands between 20 and 10.
    scores.insert(std::ranges::upper_bound(scores, score, std::greater(), &BoardScore::Value),
                  {"player", score, Culture::Get().Format(score, "N0"), Application::Get().Now()});
}

void LocalPlayerService::LoadStatistics(Callback<const PlayerStatistics&> answer)
{
    Note("load statistics");
    const PlayerStatistics statistics = isSignedIn_ ? PlayerStatistics{0, 0} : PlayerStatistics{1, std::nullopt};
    Later([answer, statistics] { answer(statistics); });
}

} // namespace engine
