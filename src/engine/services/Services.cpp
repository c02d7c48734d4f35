/*
 * Fills each of the six service slots once, from the setup's factory or with the local class, and
 * then passes every frame's time on to all of them.
 */
#include "engine/services/Services.h"

#include "engine/services/local/LocalAdvertisements.h"
#include "engine/services/local/LocalAnalytics.h"
#include "engine/services/local/LocalAttribution.h"
#include "engine/services/local/LocalNotifications.h"
#include "engine/services/local/LocalPlayerService.h"
#include "engine/services/local/LocalSocialNetwork.h"

namespace engine
{
namespace
{

template <class Local, class Interface>
std::unique_ptr<Interface> MakeOr(const ServiceSetup::Factory<Interface>& factory)
{
    // An empty std::function tests as false, so the local class is made only where no factory was
    // set. Update calls through each pointer without a test, so a factory must return an object.
    return factory ? factory() : std::make_unique<Local>();
}

} // namespace

Services::Services(const ServiceSetup& setup)
    : Advertisements(MakeOr<LocalAdvertisements>(setup.Advertisements)),
      Attribution(MakeOr<LocalAttribution>(setup.Attribution)), Analytics(MakeOr<LocalAnalytics>(setup.Analytics)),
      SocialNetwork(MakeOr<LocalSocialNetwork>(setup.SocialNetwork)),
      Notifications(MakeOr<LocalNotifications>(setup.Notifications)), Player(MakeOr<LocalPlayerService>(setup.Player))
{
}

void Services::Update(float realSeconds)
{
    Advertisements->Update(realSeconds);
    Attribution->Update(realSeconds);
    Analytics->Update(realSeconds);
    SocialNetwork->Update(realSeconds);
    Notifications->Update(realSeconds);
    Player->Update(realSeconds);
}

} // namespace engine
