#pragma once

#include "framework/DataMaker/Scripts/MonoSingleton.h"

#include <chrono>
#include <string>
#include <vector>

namespace OrvaneBase
{

/// A notification that waits to be scheduled.
struct NotificatinoInfor
{
    std::string Text;
    std::chrono::seconds TimeDelayFromNow{};
    std::string SmallIcon;
    std::string LargeIcon;
    /// Handed back when the notification opens the game.
    std::string CustomData;
};

/// Schedules the queued notifications when the game loses focus, and cancels them when the player is back.
class NotificationManager : public MonoSingleton<NotificationManager>
{
public:
    std::vector<NotificatinoInfor> NotificatinoInforList;

    /// Also empties the queue.
    void Initialize(bool cancelPendingNotifications);
    void AddNotification(std::string text, std::chrono::seconds timeDelayFromNow, std::string smallIcon,
                         std::string largeIcon, std::string customData);
    /// Schedules it now, with the game's name as its title.
    void SendNotification(const NotificatinoInfor& infor);
    void SendNotification(const std::string& title, const std::string& text, std::chrono::seconds timeDelayFromNow,
                          const std::string& smallIcon, const std::string& largeIcon, const std::string& customData);

private:
    void OnSingletonAwake() override { Initialize(true); }
    void OnFocus(bool hasFocus) override;

    /// What the service says of the notification that opened the game.
    std::string NotificatinoStatus;
};

} // namespace OrvaneBase
