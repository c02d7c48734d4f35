/*
 * Holds one implementation of each outside service for as long as the Services object lives, and
 * gives the game a single Update that drives them all.
 */
#pragma once

#include "engine/core/Ambient.h"
#include "engine/services/AdvertisementService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/NotificationService.h"
#include "engine/services/PlayerService.h"
#include "engine/services/ServiceSetup.h"
#include "engine/services/SocialNetworkService.h"

namespace engine
{

/// The outside services of the running game.
class Services : public Ambient<Services>
{
public:
    // The pointers are const, so a service can't be swapped after construction. Members are made
    // in this order and destroyed in reverse.
    const std::unique_ptr<AdvertisementService> Advertisements;
    const std::unique_ptr<AttributionService> Attribution;
    const std::unique_ptr<AnalyticsService> Analytics;
    const std::unique_ptr<SocialNetworkService> SocialNetwork;
    const std::unique_ptr<NotificationService> Notifications;
    const std::unique_ptr<PlayerService> Player;

    explicit Services(const ServiceSetup& setup = {});

    /// Delivers the answers that are due.
    void Update(float realSeconds);
};

} // namespace engine
