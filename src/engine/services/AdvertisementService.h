#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Callback.h"
#include "engine/services/Service.h"

#include <optional>
#include <string>

namespace engine
{

enum class AdFormat
{
    Interstitial,
    Rewarded,
    Banner,
};
BOOST_DESCRIBE_ENUM(AdFormat, Interstitial, Rewarded, Banner)

enum class AdEvent
{
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    /// Always before Hidden, so a rewarded advertisement that is hidden without it was closed early.
    RewardEarned,
    Hidden,
    RevenuePaid,
    Expanded,
    Collapsed,
};

/// A service may also report codes of its own, which have no name here.
enum class AdError
{
    NoneAvailable = 1,
    NoNetwork,
    NotInitialized,
    NotLoaded,
    AlreadyShowing,
    NoPlaceToShow,
};
BOOST_DESCRIBE_ENUM(AdError, NoneAvailable, NoNetwork, NotInitialized, NotLoaded, AlreadyShowing, NoPlaceToShow)

struct AdReport
{
    std::string Placement;
    /// Set for the two failures.
    std::optional<AdError> Error;
};

enum class BannerPosition
{
    TopCenter,
    BottomCenter,
};
BOOST_DESCRIBE_ENUM(BannerPosition, TopCenter, BottomCenter)

/// Loads and shows advertisements. A placement names one place in the game for one format.
class AdvertisementService : public Service
{
public:
    virtual bool IsInitialized() const = 0;
    virtual void SubscribeInitialized(Callback<> handler) = 0;
    virtual void SetKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual void Subscribe(AdFormat format, AdEvent event, Callback<const AdReport&> handler) = 0;

    // Interstitial and rewarded advertisements.

    /// Answered by Loaded or LoadFailed.
    virtual void Load(AdFormat format, const std::string& placement) = 0;
    virtual bool IsReady(AdFormat format, const std::string& placement) const = 0;
    /// Uses the loaded advertisement up. Answered by Displayed and in the end Hidden, or by DisplayFailed.
    virtual void Show(AdFormat format, const std::string& placement) = 0;
    /// True from Displayed to Hidden. The game stands still and is silent meanwhile.
    virtual bool IsCoveringGame() const = 0;

    // The banner.

    /// It loads by itself, and stays off the screen until it is shown.
    virtual void CreateBanner(const std::string& placement, BannerPosition position) = 0;
    virtual void SetBannerBackground(const std::string& placement, Color color) = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner(const std::string& placement) = 0;
};

} // namespace engine
