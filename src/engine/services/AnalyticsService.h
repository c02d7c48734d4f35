#pragma once

#include "engine/scene/Callback.h"
#include "engine/services/Service.h"

#include <string>

namespace engine
{

enum class TrackingConsent
{
    NotDetermined,
    Restricted,
    Denied,
    Authorized,
};

/// Measures how far players get, and how long things take them.
class AnalyticsService : public Service
{
public:
    virtual void Initialize() = 0;
    /// Asks the player, on the platforms that demand it.
    virtual void RequestTrackingConsent(Callback<TrackingConsent> answer) = 0;

    virtual void StartProgression(const std::string& name, const std::string& detail) = 0;
    virtual void CompleteProgression(const std::string& name, const std::string& detail, int score) = 0;

    virtual void StartTimer(const std::string& name) = 0;
    virtual void PauseTimer(const std::string& name) = 0;
    virtual void ResumeTimer(const std::string& name) = 0;
};

} // namespace engine
