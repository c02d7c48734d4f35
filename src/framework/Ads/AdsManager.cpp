/*
 * Drives interstitial, rewarded and banner advertisements through the advertisement service and
 * passes its events on as notifications. Initialization sets the key and starts the service; when
 * the service reports back, OnSdkInitialized reads the placement of each active format, subscribes
 * to its events, and loads the first ad or creates the banner. From then on events go through
 * React, which logs them, raises the notification and runs the steps listed for them, such as
 * loading the next ad. An empty placement marks a format that can't be used, and the ready, show
 * and hide methods turn it down.
 */
#include "framework/Ads/AdsManager.h"

#include "engine/core/Time.h"
#include "engine/services/Services.h"

using namespace engine;

namespace OrvaneBase
{
namespace
{

// "Check that this format is enabled."
constexpr std::string_view InterstitialDisabled = "전면 광고를 활성화 했는지 확인 하세요.";
constexpr std::string_view RewardedDisabled = "리워드 비디오 광고를 활성화 했는지 확인 하세요.";
constexpr std::string_view BannerDisabled = "배너 광고를 활성화 했는지 확인 하세요.";

AdvertisementService& Sdk()
{
    return *Services::Get().Advertisements;
}

/// Passes `isTrue` on, and logs the complaint when it is false.
bool Check(bool isTrue, std::string_view complaint)
{
    if (!isTrue)
        Log::Info("{}", complaint);
    return isTrue;
}

bool CheckInitialized()
{
    return Check(Sdk().IsInitialized(), "AppLovin Max SDK가 준비되지 않았습니다.");
}

/// Passes the placement on, and logs the complaint when the settings have none.
const std::string& Placement(const std::string& id, std::string_view complaint)
{
    // An empty id is still handed back, and later makes the ready and show methods refuse the
    // format.
    Check(!id.empty(), complaint);
    return id;
}

std::string ErrorName(AdError error)
{
    // An error without a name is logged as its number.
    const std::string_view name = EnumName(error);
    return name.empty() ? std::to_string(static_cast<int>(error)) : std::string(name);
}

} // namespace

void AdsManager::AdsInitialize()
{
    if (!Sdk().IsInitialized())
        Initialization();
}

void AdsManager::Initialization()
{
    if (!kGameSetting || !kGameSetting->SharedInfo)
        return Log::Error("{}: no advertisements without a settings asset", Object().Path());
    // Subscribed before Initialize, so that the report can't come before anyone listens.
    Sdk().SubscribeInitialized({this, [this] { OnSdkInitialized(); }});
    maxSdkKey = kGameSetting->SharedInfo->appLovinSdkKey;
    Sdk().SetKey(maxSdkKey);
    Sdk().Initialize();
}

void AdsManager::OnSdkInitialized()
{
    Log::Info("AppLovin MAX SDK Initialized");
    // Initialization subscribes this method only after it has found both the settings and their
    // SharedInfo.
    const GameSettingSharedInfo& info = *kGameSetting->SharedInfo;
    if (kIsInterstitialActive)
    {
        interstitialAdUnitId =
            Placement(info.appLovin_PlacementID_AOS_Interstitial,
                      "GameSetting.SharedInfo.appLovin_PlacementID_AOS_Interstitial 설정값이 없습니다.");
        InitializeInterstitialAds();
    }
    if (kIsRewardVideoActive)
    {
        rewardedAdUnitId = Placement(info.appLovin_PlacementID_AOS_Reward,
                                     "GameSetting.SharedInfo.appLovin_PlacementID_AOS_Reward 설정값이 없습니다.");
        InitializeRewardedAds();
    }
    if (kIsBannerActive)
    {
        bannerAdUnitId = Placement(info.appLovin_PlacementID_AOS_Banner,
                                   "GameSetting.SharedInfo.appLovin_PlacementID_AOS_Banner 설정값이 없습니다.");
        InitializeBannerAds();
    }
}

void AdsManager::OnUpdate()
{
    // Adds up real seconds while the retry flag is set, even if game time stands still, and goes
    // back to 0 at the first update that finds the flag cleared. RetryRewardedAd compares the sum
    // with its limit.
    mRewardVideoFailedTime = mIsRewardVideoFailedTryAgain ? mRewardVideoFailedTime + Time::Get().UnscaledDelta() : 0;
}

void AdsManager::Subscribe(AdFormat format, std::initializer_list<Reaction> reactions)
{
    // Each reaction is copied into its callback, because the list lasts only as long as this call.
    for (const Reaction& reaction : reactions)
        Sdk().Subscribe(format, reaction.Event,
                        {this, [this, reaction](const AdReport& report) { React(reaction, report); }});
}

void AdsManager::React(const Reaction& reaction, const AdReport& report)
{
    // The log lines of failures hold a {} for the error's name. They are picked at run time, hence
    // fmt::runtime. Without an error the line is logged as it stands.
    if (report.Error)
        Log::Info("{}", fmt::format(fmt::runtime(reaction.LogLine), ErrorName(*report.Error)));
    else
        Log::Info("{}", reaction.LogLine);

    // Listeners are told between the two steps. When an interstitial is hidden, the next load is
    // requested before they hear of it; when a rewarded ad is hidden, only afterwards.
    if (reaction.Before)
        (this->*reaction.Before)();
    (this->*reaction.Notification).Raise();
    if (reaction.After)
        (this->*reaction.After)();
}

// Interstitial

void AdsManager::InitializeInterstitialAds()
{
    using enum AdEvent;
    using Self = AdsManager;
    constexpr auto Retry = &Self::RetryInterstitial;
    // An entry gives the event, its log line, the notification, and the steps before and after it;
    // empty braces leave out the step before. Both kinds of failure lead to a retry.
    Subscribe(
        AdFormat::Interstitial,
        {{Clicked, "Interstitial Click", &Self::OnInterstitialClicked},
         {Displayed, "Interstitial Display", &Self::OnInterstitialDisplayed},
         {DisplayFailed,
          "Interstitial failed to display with error code: {}",
          &Self::OnInterstitialDisplayFailed,
          {},
          Retry},
         {Hidden, "Interstitial dismissed", &Self::OnInterstitialHidden, &Self::LoadInterstitial},
         {Loaded, "Interstitial loaded", &Self::OnInterstitialLoaded},
         {LoadFailed, "Interstitial failed to load with error code: {}", &Self::OnInterstitialLoadFailed, {}, Retry},
         {RevenuePaid, "Interstitial revenue paid", &Self::OnInterstitialAdRevenuePaid}});
    // Comes after the subscriptions, so that the result of this first load is heard.
    LoadInterstitial();
}

void AdsManager::LoadInterstitial()
{
    Log::Info("Loading...");
    Sdk().Load(AdFormat::Interstitial, interstitialAdUnitId);
}

void AdsManager::RetryInterstitial()
{
    // Sets no limit on the attempts, unlike RetryRewardedAd: each failure plans one more load
    // after the delay.
    CallAfter(SHOW_FAILED_RETRY_DELAY, [this] { LoadInterstitial(); });
}

bool AdsManager::IsInterstitialReady() const
{
    // Stops at the first check that fails, so one call logs at most one complaint, and the service
    // isn't asked about an empty placement.
    return CheckInitialized() && Check(!interstitialAdUnitId.empty(), InterstitialDisabled) &&
           Check(Sdk().IsReady(AdFormat::Interstitial, interstitialAdUnitId), "전면 광고가 준비되지 않았습니다.");
}

void AdsManager::ShowInterstitial()
{
    // OnSdkInitialized fills in the placement, so this also turns away calls that come before the
    // service is up.
    if (!Check(!interstitialAdUnitId.empty(), InterstitialDisabled))
        return;
    if (Sdk().IsReady(AdFormat::Interstitial, interstitialAdUnitId))
    {
        Log::Info("ShowInterstitial");
        Sdk().Show(AdFormat::Interstitial, interstitialAdUnitId);
    }
    else
    {
        Log::Info("Ad not ready");
        // The request isn't kept for later: a listener that still wants the ad has to call again.
        OnInterstitialNotReady.Raise();
    }
}

// Rewarded

void AdsManager::InitializeRewardedAds()
{
    using enum AdEvent;
    using Self = AdsManager;
    constexpr auto Retry = &Self::RetryRewardedAd;
    // A load that succeeds runs EndFailureStreak before listeners hear of it. A failed display
    // counts towards the same streak as a failed load.
    Subscribe(
        AdFormat::Rewarded,
        {{Loaded, "Rewarded ad loaded", &Self::OnRewardVideoLoaded, &Self::EndFailureStreak},
         {LoadFailed, "Rewarded ad failed to load with error code: {}", &Self::OnRewardVideoLoadFailed, {}, Retry},
         {DisplayFailed,
          "Rewarded ad failed to display with error code: {}",
          &Self::OnRewardVideoDisplayFailed,
          {},
          Retry},
         {Displayed, "Rewarded ad displayed", &Self::OnRewardVideoDisplayed},
         {Clicked, "Rewarded ad clicked", &Self::OnRewardVideoClicked},
         {Hidden, "Rewarded ad dismissed", &Self::OnRewardVideoHidden, {}, &Self::LoadRewardedAd},
         {RewardEarned, "Rewarded ad received reward", &Self::OnRewardVideoAdReceivedReward},
         {RevenuePaid, "Rewarded ad revenue paid", &Self::OnRewardVideoAdRevenuePaid}});
    LoadRewardedAd();
}

void AdsManager::LoadRewardedAd()
{
    Log::Info("Load Rewarded Ad");
    Sdk().Load(AdFormat::Rewarded, rewardedAdUnitId);
}

void AdsManager::RetryRewardedAd()
{
    // The flag makes OnUpdate count how long the streak lasts, and that time, not the number of
    // attempts, decides what follows. Past the limit no further load is planned here, and
    // listeners are told instead.
    mIsRewardVideoFailedTryAgain = true;
    if (mRewardVideoFailedTime <= SHOW_FAILED_RETRY_LIMIT)
        CallAfter(SHOW_FAILED_RETRY_DELAY, [this] { LoadRewardedAd(); });
    else
        OnRewardVideoTryAgainFailed.Raise();
}

bool AdsManager::IsRewardedAdReady() const
{
    // The order matters for the log: a service that isn't up is named as the cause before a
    // missing placement or an ad that hasn't loaded.
    return CheckInitialized() && Check(!rewardedAdUnitId.empty(), RewardedDisabled) &&
           Check(Sdk().IsReady(AdFormat::Rewarded, rewardedAdUnitId), "리워드 비디오 광고가 준비되지 않았습니다.");
}

void AdsManager::ShowRewardedAd()
{
    if (!Check(!rewardedAdUnitId.empty(), RewardedDisabled))
        return;
    if (Sdk().IsReady(AdFormat::Rewarded, rewardedAdUnitId))
    {
        Log::Info("Show Rewarded Ad");
        Sdk().Show(AdFormat::Rewarded, rewardedAdUnitId);
    }
    else
    {
        // As with interstitials, the request is dropped and only this notification answers it.
        OnRewardVideoNotReady.Raise();
        Log::Info("Ad not ready");
    }
}

// Banner

void AdsManager::InitializeBannerAds()
{
    using enum AdEvent;
    using Self = AdsManager;
    // Failed loads have no follow-up step here: they are logged and announced, and no retry is
    // planned.
    Subscribe(AdFormat::Banner,
              {{Loaded, "Banner ad loaded", &Self::OnBannerLoaded},
               {LoadFailed, "Banner ad failed to load with error code: {}", &Self::OnBannerLoadFailed},
               {Clicked, "Banner ad clicked", &Self::OnBannerClicked},
               {RevenuePaid, "Banner ad revenue paid", &Self::OnBannerResultAdRevenuePaid},
               {Expanded, "Banner ad Expanded", &Self::OnBannerAdExpanded},
               {Collapsed, "Banner ad Collapsed", &Self::OnBannerAdCollapsed}});
    CreateBanner();
}

void AdsManager::CreateBanner()
{
    constexpr Color Black{0, 0, 0, 1};
    // Creating the banner leaves mIsBannerShowing alone; ShowBanner still has to be called. The
    // background is set by placement, so the banner is created first.
    Sdk().CreateBanner(bannerAdUnitId, BannerPosition::TopCenter);
    Sdk().SetBannerBackground(bannerAdUnitId, Black);
}

bool AdsManager::IsBannerReady() const
{
    // Doesn't ask whether a banner has loaded: true means only that the service is up and a
    // placement is set.
    return CheckInitialized() && Check(!bannerAdUnitId.empty(), BannerDisabled);
}

void AdsManager::ShowBanner()
{
    // The placement is checked first, so a missing one is logged at every call, while showing a
    // banner that already shows is passed over silently.
    if (!Check(!bannerAdUnitId.empty(), BannerDisabled) || mIsBannerShowing)
        return;
    Log::Info("Show Banner");
    Sdk().ShowBanner(bannerAdUnitId);
    // Records what was last asked for, not what has loaded. ShowBanner and HideBanner both go by
    // it, so the service gets their calls in turn.
    mIsBannerShowing = true;
}

void AdsManager::HideBanner()
{
    // Hiding a banner that isn't showing does nothing, so callers needn't keep track themselves.
    if (!Check(!bannerAdUnitId.empty(), BannerDisabled) || !mIsBannerShowing)
        return;
    Log::Info("Hide Banner");
    Sdk().HideBanner(bannerAdUnitId);
    mIsBannerShowing = false;
}

} // namespace OrvaneBase
