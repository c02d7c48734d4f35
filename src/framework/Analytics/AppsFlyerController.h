#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/services/AttributionService.h"
#include "framework/Analytics/AnalyticsInterface.h"

namespace OrvaneBase
{

/// The back-end of the attribution service, and the only one that sends plain named events.
class AppsFlyerController : public engine::Behaviour, public AnalyticsInterface
{
public:
    bool IsDebug = false;
    /// Listens for what led to the install.
    bool GetConversionData = false;

    void Initialize(const GameSetting& gameSetting) override;
    void LoginEvent() override;
    void LevelEvent(int level, int userScore) override;
    void OrvTrackingEvent(const std::string& evtName) override;
    void PurchaseEvent(float revenue, float price, const std::string& currency, const std::string& content_id,
                       int quantity, const std::string& content_type, const std::string& order_id,
                       const std::string& receipt_id) override;

    void TrackingEvent(const std::string& key, const engine::EventValues& eventValues = {});
    void AppsFlyerLog(const std::string& msg, const std::string& error);

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

private:
    engine::ConversionListener Listener();

    BOOST_DESCRIBE_CLASS(AppsFlyerController, (), (IsDebug, GetConversionData), (), ())
};

} // namespace OrvaneBase
