/*
 * Runs the caller's success action at once when advertisements are skipped; otherwise hands both
 * actions, filed under true and false, to GameAdsHelper. Both entry points test the skip first.
 */
#include "game/scene/GameManager.h"

#include "base/GameAdsHelper.h"
#include "game/scene/GameDataManager.h"

namespace
{

/// True when advertisements are being skipped, in which case this one has just succeeded.
bool SucceedsUnseen(const GameManager::Action& onSuccess)
{
    if (!GameDataManager::Instance()->CachedIsSkipAD)
        return false;
    if (onSuccess)
        onSuccess();
    return true;
}

AdCallbacks ByOutcome(GameManager::Action onSuccess, GameManager::Action onFailure)
{
    AdCallbacks callbacks;
    // An empty action gets no entry, so a lookup by outcome finds either something callable or
    // nothing.
    if (onSuccess)
        callbacks.emplace(true, std::move(onSuccess));
    if (onFailure)
        callbacks.emplace(false, std::move(onFailure));
    return callbacks;
}

} // namespace

void GameManager::OnRewardedAd(Action succCallback, Action failCallback, eTrackAdsType trackType)
{
    // The test borrows succCallback by reference, so it is still whole when it is moved into the
    // map below.
    if (!SucceedsUnseen(succCallback))
        GameAdsHelper::Instance()->OnRewardedAd(ByOutcome(std::move(succCallback), std::move(failCallback)), trackType);
}

void GameManager::OnInterstitialAd(Action succCallback, Action failCallback, eTrackAdsType trackType)
{
    if (!SucceedsUnseen(succCallback))
        GameAdsHelper::Instance()->OnInterstitialAd(ByOutcome(std::move(succCallback), std::move(failCallback)),
                                                    trackType);
}
