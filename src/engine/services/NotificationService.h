#pragma once

#include "engine/services/Service.h"

#include <chrono>
#include <string>

namespace engine
{

struct Notification
{
    std::string Title;
    std::string Text;
    /// From the moment of scheduling.
    std::chrono::seconds Delay{};
    std::string SmallIcon;
    std::string LargeIcon;
    /// Handed back when the notification opens the game.
    std::string CustomData;

    bool operator==(const Notification&) const = default;
};

/// Has the device remind the player of the game.
class NotificationService : public Service
{
public:
    virtual void Initialize(bool cancelScheduled) = 0;
    /// The custom data of the notification that opened the game; empty when none did.
    virtual std::string OpeningData() const = 0;
    virtual void Schedule(const Notification& notification) = 0;
};

} // namespace engine
