#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/services/AnalyticsService.h"
#include "framework/Analytics/AnalyticsInterface.h"

namespace OrvaneBase
{

/// The back-end of the analytics service: progression events and advertisement timers.
class GameAnalyticsController : public engine::Behaviour, public AnalyticsInterface
{
public:
    /// On an iPhone the service starts only once the player has answered whether to allow tracking.
    void Initialize(const GameSetting& gameSetting) override;
    /// A score of 0 or less starts the level; a higher one completes it.
    void LevelEvent(int level, int userScore) override;
    void AdStartTimerEvent(const std::string& placementId) override;
    void AdPauseTimerEvent(const std::string& placementId) override;
    void AdResumeTimerEvent(const std::string& placementId) override;

    void GameAnalyticsInitialize();
    void GameAnalyticsATTListenerNotDetermined() { GameAnalyticsInitialize(); }
    void GameAnalyticsATTListenerRestricted() { GameAnalyticsInitialize(); }
    void GameAnalyticsATTListenerDenied() { GameAnalyticsInitialize(); }
    void GameAnalyticsATTListenerAuthorized() { GameAnalyticsInitialize(); }

private:
    void OnTrackingConsent(engine::TrackingConsent consent);
};

} // namespace OrvaneBase
