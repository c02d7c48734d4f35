/*
 * Holds one advertisement request at a time and answers it with at most one of its callbacks. A
 * request is recorded first, then either fails at once because nothing is loaded, or raises the
 * screen indicator and shows the advertisement. A notification that fits the pending request runs
 * the callback for its outcome, reports the purpose on success, clears the request and lowers the
 * indicator. A new request overwrites the one before it.
 */
#include "base/GameAdsHelper.h"

#include "base/BaseUtility/OrvaneInterstitialAdsController.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/AnalyticsManager.h"
#include "game/Data/GameEnums.h"
#include "game/scene/UIManager.h"

#include <algorithm>
#include <array>

using namespace engine;
using OrvaneBase::AdsManager;
using OrvaneBase::AnalyticsManager;

namespace
{

// Ties a notification member of the manager to a format and an outcome, so that one handler can
// serve them all.
struct Subscription
{
    AdsManager::OnAdEvent AdsManager::*Notification;
    AdFormat Format;
    bool IsSuccess;
};

// No request is recorded with the banner format, so a banner failure gets through only when
// nothing is pending, and then finds no callback to run.
constexpr std::array<Subscription, 8> Subscriptions{{
    {&AdsManager::OnInterstitialHidden, AdFormat::Interstitial, true},
    // An earned reward comes first and completes the request, so one that is still pending here was closed early.
    {&AdsManager::OnRewardVideoHidden, AdFormat::Rewarded, false},
    {&AdsManager::OnRewardVideoAdReceivedReward, AdFormat::Rewarded, true},
    {&AdsManager::OnInterstitialLoadFailed, AdFormat::Interstitial, false},
    {&AdsManager::OnInterstitialDisplayFailed, AdFormat::Interstitial, false},
    {&AdsManager::OnRewardVideoLoadFailed, AdFormat::Rewarded, false},
    {&AdsManager::OnRewardVideoDisplayFailed, AdFormat::Rewarded, false},
    {&AdsManager::OnBannerLoadFailed, AdFormat::Banner, false},
}};

struct TrackedPurpose
{
    eTrackAdsType Purpose;
    const char* GroupEvent;
    const char* DetailEvent = nullptr;
};

// UpgradeSpeed sends its group event and then its detail event, AdsWeapon sends a group event
// alone, and a purpose without a row, such as None, sends nothing.
constexpr std::array<TrackedPurpose, 14> TrackedPurposes{{
    {eTrackAdsType::UpgradeSpeed, "af_ads_upg_player", "af_ads_upg_player_speed"},
    {eTrackAdsType::UpgradeAttack, "af_ads_upg_player", "af_ads_upg_player_attack"},
    {eTrackAdsType::UpgradeHp, "af_ads_upg_player", "af_ads_upg_player_hp"},
    {eTrackAdsType::UpgradePistol, "af_ads_upg_weapon", "af_ads_upg_weapon_pistol"},
    {eTrackAdsType::UpgradeRifle, "af_ads_upg_weapon", "af_ads_upg_weapon_rifle"},
    {eTrackAdsType::UpgradeShotGun, "af_ads_upg_weapon", "af_ads_upg_weapon_shotgun"},
    {eTrackAdsType::UpgradeLauncher, "af_ads_upg_weapon", "af_ads_upg_weapon_launcher"},
    // Reports are keyed on this spelling, without the underscore.
    {eTrackAdsType::UpgradeFlameThrower, "af_ads_upg_weapon", "af_ads_upg_weaponflamethrower"},
    {eTrackAdsType::SpecialOfferWeapon, "af_ads_specialoffer", "af_ads_specialoffer_weapon"},
    {eTrackAdsType::SpecialOfferGold, "af_ads_specialoffer", "af_ads_specialoffer_gold"},
    {eTrackAdsType::SpecialOfferHp, "af_ads_specialoffer", "af_ads_specialoffer_hp"},
    {eTrackAdsType::AdsWeapon, "af_ads_ingame_weapon"},
    {eTrackAdsType::ResBonus, "af_ads_result_bonus"},
    {eTrackAdsType::AdsBonusUnit, "af_ads_unit_bonus"},
}};

void SetIndicator(bool isShown)
{
    if (const auto screens = UIManager::Instance())
        screens->SetIndicator(isShown);
}

} // namespace

void GameAdsHelper::Init()
{
    AdsManager& ads = *AdsManager::Instance();
    ads.AdsInitialize();
    // The handler keeps a reference to its entry, which stays valid after the loop because the
    // table has static storage.
    for (const Subscription& entry : Subscriptions)
        (ads.*entry.Notification).Add({this, [this, &entry] { OnNotification(entry.Format, entry.IsSuccess); }});
}

void GameAdsHelper::OnRewardedAd(AdCallbacks callbackDict, eTrackAdsType type)
{
    // Recorded before the check, because FailUnloaded runs the callback stored here.
    Record(AdFormat::Rewarded, std::move(callbackDict), type);
    if (!AdsManager::Instance()->IsRewardedAdReady())
        return FailUnloaded();
    // Raised before the call to show, so that a failure reported during that call still lowers it.
    SetIndicator(true);
    AdsManager::Instance()->ShowRewardedAd();
}

void GameAdsHelper::OnInterstitialAd(AdCallbacks callbackDict, eTrackAdsType type)
{
    Record(AdFormat::Interstitial, std::move(callbackDict), type);
    if (!AdsManager::Instance()->IsInterstitialReady())
        return FailUnloaded();
    SetIndicator(true);
    AdsManager::Instance()->ShowInterstitial();
}

void GameAdsHelper::Record(AdFormat format, AdCallbacks callbackDict, eTrackAdsType type)
{
    CallbackDict = std::move(callbackDict);
    LastTracking = type;
    pendingFormat_ = format;
    if (OrvaneInterstitialAdsController::IsValid())
        OrvaneInterstitialAdsController::Instance()->SetLastAdsViewDateTimeToNow();
}

// Reached before this request has raised the indicator, so it leaves the indicator alone.
void GameAdsHelper::FailUnloaded()
{
    if (CallbackDict[false])
        RunAction(false);
}

// Once an earned reward has completed the request, the hidden notification that follows finds
// nothing pending: it passes, but no callback or purpose is left, and it merely lowers the
// indicator again.
void GameAdsHelper::OnNotification(AdFormat format, bool isSuccess)
{
    // Other formats load in the background, and their failures are no business of the pending request.
    if (!pendingFormat_ || format == pendingFormat_)
        OnAdsResult(isSuccess);
}

void GameAdsHelper::OnAdsResult(bool isSuccess)
{
    RunAction(isSuccess);
    // Has to come before LastTracking is reset, since the event is chosen by it.
    if (isSuccess)
        SendAdsTrackingEvent();
    LastTracking = eTrackAdsType::None;
    CallbackDict.clear();
    pendingFormat_.reset();
    SetIndicator(false);
}

void GameAdsHelper::RunAction(bool isSuccess)
{
    // Emptied before the action runs, so a repeated notification finds nothing to run twice.
    AdCallbacks actions = std::exchange(CallbackDict, {});
    // Guarded, or an error in the action would leave the indicator blocking every screen.
    if (actions[isSuccess])
        Guarded(actions[isSuccess]);
}

void GameAdsHelper::SendAdsTrackingEvent() const
{
    const auto* tracked = std::ranges::find(TrackedPurposes, LastTracking, &TrackedPurpose::Purpose);
    if (tracked == TrackedPurposes.end() || !AnalyticsManager::Instance())
        return;
    AnalyticsManager::Instance()->TrackingEvent(tracked->GroupEvent);
    if (tracked->DetailEvent)
        AnalyticsManager::Instance()->TrackingEvent(tracked->DetailEvent);
}
