/*
 * Logs each analytics call and stores nothing. The one call that expects an answer, the consent
 * request, gets it from the queue that Update empties, so the caller must be ready for it after
 * the request has returned.
 */
#pragma once

#include "engine/services/AnalyticsService.h"
#include "engine/services/local/StandIn.h"

namespace engine
{

/// Measures nothing. With no player to ask, it takes consent as denied.
class LocalAnalytics final : public StandIn<AnalyticsService>
{
public:
    LocalAnalytics() : StandIn("analytics") {}

    void Initialize() override { Note("initialize"); }

    void RequestTrackingConsent(Callback<TrackingConsent> answer) override
    {
        Note("request tracking consent");
        Later([answer] { answer(TrackingConsent::Denied); });
    }

    void StartProgression(const std::string& name, const std::string& detail) override
    {
        Note("start {} {}", name, detail);
    }

    void CompleteProgression(const std::string& name, const std::string& detail, int score) override
    {
        Note("complete {} {} with {}", name, detail, score);
    }

    // Nothing pairs the timer calls: pausing or resuming a timer that was never started is only
    // another log line.
    void StartTimer(const std::string& name) override { Note("start timer {}", name); }
    void PauseTimer(const std::string& name) override { Note("pause timer {}", name); }
    void ResumeTimer(const std::string& name) override { Note("resume timer {}", name); }
};

} // namespace engine
