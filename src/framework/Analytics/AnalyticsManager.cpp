#include "framework/Analytics/AnalyticsManager.h"

namespace OrvaneBase
{

template <class Operation, class... Args>
void AnalyticsManager::FanOut(Operation operation, const Args&... args)
{
    for (AnalyticsInterface* backEnd : AnalyticsInterfaces)
        (backEnd->*operation)(args...);
}

void AnalyticsManager::OnSingletonAwake()
{
    AnalyticsInterfaces = Object().GetComponents<AnalyticsInterface>();
}

void AnalyticsManager::OnStart()
{
    if (kGameSetting)
        FanOut(&AnalyticsInterface::Initialize, *kGameSetting);
    else
        engine::Log::Error("AnalyticsManager에 GameSetting.asset이 등록되어 있지 않습니다.");
}

void AnalyticsManager::LevelEvent(int level, int userScore)
{
    FanOut(&AnalyticsInterface::LevelEvent, level, userScore);
}

void AnalyticsManager::TrackingEvent(const std::string& evtName)
{
    FanOut(&AnalyticsInterface::OrvTrackingEvent, evtName);
}

void AnalyticsManager::AdStartTimerEvent(const std::string& placementId)
{
    FanOut(&AnalyticsInterface::AdStartTimerEvent, placementId);
}

void AnalyticsManager::AdPauseTimerEvent(const std::string& placementId)
{
    FanOut(&AnalyticsInterface::AdPauseTimerEvent, placementId);
}

void AnalyticsManager::AdResumeTimerEvent(const std::string& placementId)
{
    FanOut(&AnalyticsInterface::AdResumeTimerEvent, placementId);
}

} // namespace OrvaneBase
