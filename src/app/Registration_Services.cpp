/*
 * Adds the components around the outside services to the table: advertisements, analytics,
 * notifications, social features and review requests. The small tween and billboard helpers from
 * the same base library go in with them.
 */
#include "app/Registration.h"

#include "base/BaseUtility/OrvaneInterstitialAdsController.h"
#include "base/BaseUtility/OrvaneRequestReviewController.h"
#include "base/BaseUtility/OrvaneTweenRotation.h"
#include "base/BaseUtility/OrvaneTweenRoulette.h"
#include "base/BaseUtility/OrvaneTweenScale.h"
#include "base/GameAdsHelper.h"
#include "base/Utility/Billboard.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/services/local/AdvertisementBanner.h"
#include "engine/services/local/AdvertisementCard.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/AnalyticsManager.h"
#include "framework/Analytics/AppsFlyerController.h"
#include "framework/Analytics/FacebookAnalyticsController.h"
#include "framework/Analytics/GameAnalyticsController.h"
#include "framework/NotificationManager.h"
#include "framework/SocialManager.h"

void RegisterServiceComponents(engine::ComponentTypes& types)
{
    using namespace OrvaneBase;
    // The using directive is kept inside the function, so OrvaneBase's names, among them a second
    // GameManager, do not spread to the rest of the source file.
    types.Add<Billboard, OrvaneTweenRotation, OrvaneTweenRoulette, OrvaneTweenScale>();
    types.Add<AdsManager, GameAdsHelper, OrvaneInterstitialAdsController, OrvaneRequestReviewController>();
    // These two come from the engine and not from OrvaneBase, so they are written with their
    // namespace.
    types.Add<engine::AdvertisementBanner, engine::AdvertisementCard>();
    types.Add<AnalyticsManager, AppsFlyerController, FacebookAnalyticsController, GameAnalyticsController>();
    types.Add<NotificationManager, SocialManager>();
}
