#pragma once

#include "base/Singletons/MonoSingleton.h"
#include "engine/services/AdvertisementService.h"

#include <functional>
#include <map>
#include <optional>

enum class eTrackAdsType;

/// What to do about an advertisement's result: under true on success, under false on failure. Either may be missing.
using AdCallbacks = std::map<bool, std::function<void()>>;

/// Turns what the AdsManager reports into one result for each of the game's requests, and reports the purpose of each
/// advertisement that was watched.
class GameAdsHelper : public MonoSingletonDontDestory<GameAdsHelper>
{
public:
    /// Starts the AdsManager and listens to it. Once a launch.
    void Init();

    /// Succeeds when the reward is earned. It fails when the advertisement is closed before that or can't be shown,
    /// and at once when none is loaded. If another request is still waiting, that one never gets an answer.
    void OnRewardedAd(AdCallbacks callbackDict, eTrackAdsType type);
    /// Succeeds when the advertisement is closed.
    void OnInterstitialAd(AdCallbacks callbackDict, eTrackAdsType type);

private:
    void Record(engine::AdFormat format, AdCallbacks callbackDict, eTrackAdsType type);
    void FailUnloaded();
    void OnNotification(engine::AdFormat format, bool isSuccess);
    void OnAdsResult(bool isSuccess);
    void RunAction(bool isSuccess);
    void SendAdsTrackingEvent() const;

    AdCallbacks CallbackDict;
    eTrackAdsType LastTracking{};
    std::optional<engine::AdFormat> pendingFormat_;
};
