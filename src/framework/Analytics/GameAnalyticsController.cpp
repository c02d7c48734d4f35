#include "framework/Analytics/GameAnalyticsController.h"

#include "engine/core/Application.h"
#include "engine/core/Culture.h"
#include "engine/services/Services.h"

using namespace engine;

namespace OrvaneBase
{
namespace
{

AnalyticsService& Sdk()
{
    return *Services::Get().Analytics;
}

} // namespace

void GameAnalyticsController::Initialize(const GameSetting& /*gameSetting*/)
{
    if (Application::Get().Host.Kind == Platform::IPhone)
        Sdk().RequestTrackingConsent({this, [this](TrackingConsent consent) { OnTrackingConsent(consent); }});
    else
        GameAnalyticsInitialize();
}

void GameAnalyticsController::OnTrackingConsent(TrackingConsent consent)
{
    switch (consent)
    {
    case TrackingConsent::NotDetermined: return GameAnalyticsATTListenerNotDetermined();
    case TrackingConsent::Restricted: return GameAnalyticsATTListenerRestricted();
    case TrackingConsent::Denied: return GameAnalyticsATTListenerDenied();
    case TrackingConsent::Authorized: return GameAnalyticsATTListenerAuthorized();
    }
}

void GameAnalyticsController::GameAnalyticsInitialize()
{
    Sdk().Initialize();
}

void GameAnalyticsController::LevelEvent(int level, int userScore)
{
    const std::string name = "Level_" + Culture::Get().Format(level, "D3");
    const std::string detail = "Level_Progress";
    if (userScore <= 0)
        Sdk().StartProgression(name, detail);
    else
        Sdk().CompleteProgression(name, detail, userScore);
}

void GameAnalyticsController::AdStartTimerEvent(const std::string& placementId)
{
    Sdk().StartTimer(placementId);
}

void GameAnalyticsController::AdPauseTimerEvent(const std::string& placementId)
{
    Sdk().PauseTimer(placementId);
}

void GameAnalyticsController::AdResumeTimerEvent(const std::string& placementId)
{
    Sdk().ResumeTimer(placementId);
}

} // namespace OrvaneBase
