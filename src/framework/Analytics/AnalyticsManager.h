#pragma once

#include "framework/Analytics/AnalyticsInterface.h"
#include "framework/DataMaker/Scripts/MonoSingleton.h"

#include <vector>

namespace OrvaneBase
{

/// The one entry for analytics events: it hands each to every back-end on its own object, in component order.
class AnalyticsManager : public MonoSingleton<AnalyticsManager>
{
public:
    engine::Asset<GameSetting> kGameSetting;

    void LevelEvent(int level, int userScore);
    void TrackingEvent(const std::string& evtName);
    void AdStartTimerEvent(const std::string& placementId);
    void AdPauseTimerEvent(const std::string& placementId);
    void AdResumeTimerEvent(const std::string& placementId);

private:
    void OnSingletonAwake() override;
    void OnStart() override;

    template <class Operation, class... Args>
    void FanOut(Operation operation, const Args&... args);

    /// Components of this object, so they live as long as the manager.
    std::vector<AnalyticsInterface*> AnalyticsInterfaces;

    BOOST_DESCRIBE_CLASS(AnalyticsManager, (MonoSingleton<AnalyticsManager>), (kGameSetting), (), ())
};

} // namespace OrvaneBase
