/*
 * Collects notifications in memory in the order they were scheduled, so that they can be looked at
 * through Scheduled.
 */
#pragma once

#include "engine/core/Ambient.h"
#include "engine/services/NotificationService.h"
#include "engine/services/local/StandIn.h"

namespace engine
{

/// Keeps what is scheduled, and never shows it.
class LocalNotifications final : public StandIn<NotificationService>, public Ambient<LocalNotifications>
{
public:
    LocalNotifications() : StandIn("notifications") {}

    // Refers to the live list, which a later Schedule or a cancelling Initialize changes.
    const std::vector<Notification>& Scheduled() const { return scheduled_; }

    void Initialize(bool cancelScheduled) override
    {
        Note("initialize, {} what is scheduled", cancelScheduled ? "cancelling" : "keeping");
        if (cancelScheduled)
            scheduled_.clear();
    }

    std::string OpeningData() const override { return {}; }

    void Schedule(const Notification& notification) override
    {
        Note(R"(schedule "{}: {}" in {} s)", notification.Title, notification.Text, notification.Delay.count());
        // The delay is never counted down, so an entry stays until Initialize is told to cancel.
        scheduled_.push_back(notification);
    }

private:
    std::vector<Notification> scheduled_;
};

} // namespace engine
