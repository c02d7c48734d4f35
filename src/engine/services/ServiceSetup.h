#pragma once

#include <functional>
#include <memory>

namespace engine
{

class AdvertisementService;
class AnalyticsService;
class AttributionService;
class NotificationService;
class PlayerService;
class SocialNetworkService;

/// How to make each outside service. For one left empty the game gets a local stand-in, which uses no network.
struct ServiceSetup
{
    template <class Interface>
    using Factory = std::function<std::unique_ptr<Interface>()>;

    Factory<AdvertisementService> Advertisements;
    Factory<AttributionService> Attribution;
    Factory<AnalyticsService> Analytics;
    Factory<SocialNetworkService> SocialNetwork;
    Factory<NotificationService> Notifications;
    Factory<PlayerService> Player;
};

} // namespace engine
