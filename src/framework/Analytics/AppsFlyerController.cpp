#include "framework/Analytics/AppsFlyerController.h"

#include "engine/core/Culture.h"
#include "engine/services/Services.h"

using namespace engine;

namespace OrvaneBase
{

void AppsFlyerController::Initialize(const GameSetting& gameSetting)
{
    AttributionService& service = *Services::Get().Attribution;
    service.SetDebug(IsDebug);
    service.Initialize(gameSetting.SharedInfo->appsFlyerDevKey, gameSetting.SharedInfo->itunesAppID,
                       GetConversionData ? std::optional(Listener()) : std::nullopt);
    service.Start();
}

ConversionListener AppsFlyerController::Listener()
{
    const auto to = [this](auto handler) { return Callback<const std::string&>(this, std::bind_front(handler, this)); };
    return {to(&AppsFlyerController::onConversionDataSuccess), to(&AppsFlyerController::onConversionDataFail),
            to(&AppsFlyerController::onAppOpenAttribution), to(&AppsFlyerController::onAppOpenAttributionFailure)};
}

void AppsFlyerController::LoginEvent()
{
    TrackingEvent("af_login");
}

void AppsFlyerController::LevelEvent(int level, int userScore)
{
    TrackingEvent("af_level_achieved", {{"af_level", std::to_string(level)}, {"af_score", std::to_string(userScore)}});
}

void AppsFlyerController::OrvTrackingEvent(const std::string& evtName)
{
    TrackingEvent(evtName);
}

void AppsFlyerController::PurchaseEvent(float revenue, float price, const std::string& currency,
                                        const std::string& content_id, int quantity, const std::string& content_type,
                                        const std::string& order_id, const std::string& receipt_id)
{
    EventValues values{{"af_revenue", Culture::Get().Format(revenue)},
                       {"af_price", Culture::Get().Format(price)},
                       {"af_currency", currency},
                       {"af_content_id", content_id},
                       {"af_quantity", std::to_string(quantity)}};
    const EventValues extras{
        {"af_content_type", content_type}, {"af_order_id", order_id}, {"af_receipt_id", receipt_id}};
    for (const auto& extra : extras)
        if (!extra.second.empty())
            values.push_back(extra);
    TrackingEvent("af_purchase", values);
}

void AppsFlyerController::TrackingEvent(const std::string& key, const EventValues& eventValues)
{
    Services::Get().Attribution->SendEvent(key, eventValues);
}

void AppsFlyerController::AppsFlyerLog(const std::string& msg, const std::string& error)
{
    Services::Get().Attribution->WriteLog(msg, error);
}

void AppsFlyerController::onConversionDataSuccess(const std::string& conversionData)
{
    AppsFlyerLog("didReceiveConversionData", conversionData);
}

void AppsFlyerController::onConversionDataFail(const std::string& error)
{
    AppsFlyerLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerController::onAppOpenAttribution(const std::string& attributionData)
{
    AppsFlyerLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerController::onAppOpenAttributionFailure(const std::string& error)
{
    AppsFlyerLog("onAppOpenAttributionFailure", error);
}

} // namespace OrvaneBase
