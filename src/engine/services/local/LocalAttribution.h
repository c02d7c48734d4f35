/*
 * Declares an attribution service whose only state is the listener handed over in Initialize.
 * Start is the one call that uses it; the others end as log lines.
 */
#pragma once

#include "engine/services/AttributionService.h"
#include "engine/services/local/StandIn.h"

namespace engine
{

/// Sends nothing, and credits every install to no campaign.
class LocalAttribution final : public StandIn<AttributionService>
{
public:
    LocalAttribution() : StandIn("attribution") {}

    void SetDebug(bool isDebug) override { Note("debug {}", isDebug); }
    void Initialize(const std::string& developerKey, const std::string& applicationId,
                    std::optional<ConversionListener> listener) override;
    void Start() override;
    void SendEvent(const std::string& name, const EventValues& values) override;
    void WriteLog(const std::string& message, const std::string& detail) override { Note("{} {}", message, detail); }

private:
    // Replaced by each Initialize, even with nothing, after which Start answers nobody.
    std::optional<ConversionListener> listener_;
};

} // namespace engine
