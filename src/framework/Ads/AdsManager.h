#pragma once

#include "engine/services/AdvertisementService.h"
#include "framework/DataMaker/Scripts/MonoSingleton.h"
#include "framework/GameSetting.h"

#include <string>

namespace OrvaneBase
{

/// Starts the advertisement service, keeps one advertisement of each enabled format loaded, and passes on what the
/// service reports.
class AdsManager : public MonoSingleton<AdsManager>
{
public:
    using OnAdEvent = engine::Signal<>;

    /// Game time from a failure to the next load.
    static constexpr float SHOW_FAILED_RETRY_DELAY = 0.1f;
    /// Real time after which failing rewarded advertisements are given up until the next launch.
    static constexpr float SHOW_FAILED_RETRY_LIMIT = 30;

    OnAdEvent OnInterstitialClicked, OnInterstitialDisplayed, OnInterstitialDisplayFailed, OnInterstitialLoaded,
        OnInterstitialHidden, OnInterstitialLoadFailed, OnInterstitialAdRevenuePaid, OnInterstitialNotReady;
    OnAdEvent OnRewardVideoClicked, OnRewardVideoDisplayed, OnRewardVideoDisplayFailed, OnRewardVideoLoaded,
        OnRewardVideoHidden, OnRewardVideoLoadFailed, OnRewardVideoAdRevenuePaid, OnRewardVideoAdReceivedReward,
        OnRewardVideoNotReady, OnRewardVideoTryAgainFailed;
    OnAdEvent OnBannerClicked, OnBannerLoaded, OnBannerLoadFailed, OnBannerAdExpanded, OnBannerAdCollapsed,
        OnBannerResultAdRevenuePaid;

    engine::Asset<GameSetting> kGameSetting;
    bool kIsInterstitialActive = false;
    bool kIsRewardVideoActive = false;
    bool kIsBannerActive = false;
    /// Reserved for formats to come.
    bool kIsInterstitialVideoActive = false, kIsMrecActive = false, kIsCrossPromoActive = false;

    /// Starts the service unless it is up already. The enabled formats are set up when it is.
    void AdsInitialize();

    void InitializeInterstitialAds();
    bool IsInterstitialReady() const;
    void ShowInterstitial();

    void InitializeRewardedAds();
    bool IsRewardedAdReady() const;
    void ShowRewardedAd();

    void InitializeBannerAds();
    /// Says nothing of whether the banner has loaded.
    bool IsBannerReady() const;
    void ShowBanner();
    void HideBanner();

private:
    /// What the manager does about one report of the service, in this order.
    struct Reaction
    {
        engine::AdEvent Event;
        /// A failure's line has {} for the name of its error code.
        std::string_view LogLine;
        OnAdEvent AdsManager::*Notification;
        void (AdsManager::*Before)() = nullptr;
        void (AdsManager::*After)() = nullptr;
    };

    void OnUpdate() override;

    void Initialization();
    void OnSdkInitialized();
    void Subscribe(engine::AdFormat format, std::initializer_list<Reaction> reactions);
    void React(const Reaction& reaction, const engine::AdReport& report);

    void LoadInterstitial();
    void RetryInterstitial();
    void LoadRewardedAd();
    void RetryRewardedAd();
    void EndFailureStreak() { mIsRewardVideoFailedTryAgain = false; }
    void CreateBanner();

    std::string maxSdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    bool mIsBannerShowing = false;
    bool mIsRewardVideoFailedTryAgain = false;
    /// Real seconds since the first of the present run of rewarded failures.
    float mRewardVideoFailedTime = 0;
    /// Reserved for formats to come.
    std::string rewardedInterstitialAdUnitId, mrecAdUnitId, crosspromoUnitId;
    bool isMRecShowing = false;

    BOOST_DESCRIBE_CLASS(AdsManager, (MonoSingleton<AdsManager>),
                         (kGameSetting, kIsInterstitialActive, kIsRewardVideoActive, kIsBannerActive,
                          kIsInterstitialVideoActive, kIsMrecActive, kIsCrossPromoActive),
                         (), ())
};

} // namespace OrvaneBase
