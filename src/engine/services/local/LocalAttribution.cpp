/*
 * Logs the attribution calls and answers a started session with a fixed conversion record. Start
 * reads the listener that Initialize stored, so Initialize has to come first for the answer to
 * arrive.
 */
#include "engine/services/local/LocalAttribution.h"

namespace engine
{

void LocalAttribution::Initialize(const std::string& /*developerKey*/, const std::string& applicationId,
                                  std::optional<ConversionListener> listener)
{
    // The key is left out because the log must not hold one.
    Note("initialize {}", applicationId);
    listener_ = std::move(listener);
}

void LocalAttribution::Start()
{
    Note("start");
    if (listener_)
        Later([found = listener_->InstallFound] { found(R"({"campaign":null})"); });
}

void LocalAttribution::SendEvent(const std::string& name, const EventValues& values)
{
    std::string line = name;
    for (const auto& [key, value] : values)
        line += fmt::format(" {}={}", key, value);
    Note("event {}", line);
}

} // namespace engine
