#pragma once

#include "engine/scene/Callback.h"
#include "engine/services/Service.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine
{

/// Named texts, in the order in which they are sent.
using EventValues = std::vector<std::pair<std::string, std::string>>;

/// Hears what led to the install, and to this opening of the game. Each gets the data, or else an error's text.
struct ConversionListener
{
    Callback<const std::string&> InstallFound, InstallFailed, OpeningFound, OpeningFailed;
};

/// Tells the publisher which campaign brought a player, and what the player went on to do.
class AttributionService : public Service
{
public:
    virtual void SetDebug(bool isDebug) = 0;
    virtual void Initialize(const std::string& developerKey, const std::string& applicationId,
                            std::optional<ConversionListener> listener) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const EventValues& values) = 0;
    /// Writes to the service's own log.
    virtual void WriteLog(const std::string& message, const std::string& detail) = 0;
};

} // namespace engine
