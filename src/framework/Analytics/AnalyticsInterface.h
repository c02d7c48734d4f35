#pragma once

#include "framework/GameSetting.h"

#include <string>

namespace OrvaneBase
{

/// A back-end of the AnalyticsManager. It ignores the events that its service has no use for.
class AnalyticsInterface
{
public:
    virtual void Initialize(const GameSetting& gameSetting) = 0;
    virtual void LoginEvent() {}
    virtual void LevelEvent(int /*level*/, int /*userScore*/) {}
    virtual void OrvTrackingEvent(const std::string& /*evtName*/) {}
    /// The last three texts may be empty.
    virtual void PurchaseEvent(float /*revenue*/, float /*price*/, const std::string& /*currency*/,
                               const std::string& /*content_id*/, int /*quantity*/, const std::string& /*content_type*/,
                               const std::string& /*order_id*/, const std::string& /*receipt_id*/)
    {
    }
    virtual void AdStartTimerEvent(const std::string& /*placementId*/) {}
    virtual void AdPauseTimerEvent(const std::string& /*placementId*/) {}
    virtual void AdResumeTimerEvent(const std::string& /*placementId*/) {}

protected:
    ~AnalyticsInterface() = default;
};

} // namespace OrvaneBase
