/*
 * Queues notifications while the game is in use and hands them to the platform's service when
 * focus is lost. Waking and regaining focus both run Initialize(true), which empties the queue,
 * tells the service to cancel what is pending and logs its opening data.
 */
#include "framework/NotificationManager.h"

#include "engine/core/Application.h"
#include "engine/services/Services.h"

using namespace engine;

namespace OrvaneBase
{

void NotificationManager::Initialize(bool cancelPendingNotifications)
{
    NotificatinoInforList.clear();
    NotificationService& service = *Services::Get().Notifications;
    service.Initialize(cancelPendingNotifications);
    NotificatinoStatus = service.OpeningData();
    Log::Info("{}", NotificatinoStatus);
}

void NotificationManager::AddNotification(std::string text, std::chrono::seconds timeDelayFromNow,
                                          std::string smallIcon, std::string largeIcon, std::string customData)
{
    // The delay is stored as given and handed over when focus is lost, so time spent in the queue
    // isn't subtracted from it.
    NotificatinoInforList.push_back(
        {std::move(text), timeDelayFromNow, std::move(smallIcon), std::move(largeIcon), std::move(customData)});
}

void NotificationManager::SendNotification(const NotificatinoInfor& infor)
{
    SendNotification(Application::Get().ProductName, infor.Text, infor.TimeDelayFromNow, infor.SmallIcon,
                     infor.LargeIcon, infor.CustomData);
}

void NotificationManager::SendNotification(const std::string& title, const std::string& text,
                                           std::chrono::seconds timeDelayFromNow, const std::string& smallIcon,
                                           const std::string& largeIcon, const std::string& customData)
{
    Services::Get().Notifications->Schedule({title, text, timeDelayFromNow, smallIcon, largeIcon, customData});
}

void NotificationManager::OnFocus(bool hasFocus)
{
    if (hasFocus)
        return Initialize(true);
    for (const NotificatinoInfor& infor : NotificatinoInforList)
        SendNotification(infor);
    // Without this, a second loss of focus with no return in between would schedule the same
    // entries again.
    NotificatinoInforList.clear();
}

} // namespace OrvaneBase
