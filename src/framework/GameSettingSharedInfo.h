/*
 * A flat record of store links, service keys and advertisement placement names, with defaults that
 * stand until other values are loaded. GameSetting holds it as a const object, so code that
 * reaches it from there can read but not change it.
 */
#pragma once

#include "engine/core/Reflection.h"

#include <string>

namespace OrvaneBase
{

/// The game's accounts with the outside services. The keys are deployment data: never log them.
struct GameSettingSharedInfo
{
    /// The path of a sprite.
    std::string DefaultIcon;
    std::string playStoreCompanyURL = "https://store.example.com/store/search?q=Orvane";
    // Empty unless set. GameSetting::StoreURL returns this field.
    std::string playStoreURL;
    std::string itunesAppID;
    std::string itunesURL;
    std::string appsFlyerDevKey;
    bool getConversionData = false;
    std::string appLovinSdkKey =
        "PLACEHOLDER-not-a-real-key_put-your-own-into-the-settings-asset_0000000000000000000000";
    std::string appLovin_PlacementID_AOS_Reward = "Rewarded_Android";
    std::string appLovin_PlacementID_AOS_Interstitial = "Interstitial_Android";
    std::string appLovin_PlacementID_AOS_Banner = "Banner_Android";
    std::string appLovin_PlacementID_IOS_Reward = "Rewarded_IOS";
    std::string appLovin_PlacementID_IOS_Interstitial = "Interstitial_IOS";
    std::string appLovin_PlacementID_IOS_Banner = "Banner_IOS";

    // Code that walks the described members sees just the names listed here, so a new setting must
    // be added both above and in this list.
    BOOST_DESCRIBE_CLASS(GameSettingSharedInfo, (),
                         (DefaultIcon, playStoreCompanyURL, playStoreURL, itunesAppID, itunesURL, appsFlyerDevKey,
                          getConversionData, appLovinSdkKey, appLovin_PlacementID_AOS_Reward,
                          appLovin_PlacementID_AOS_Interstitial, appLovin_PlacementID_AOS_Banner,
                          appLovin_PlacementID_IOS_Reward, appLovin_PlacementID_IOS_Interstitial,
                          appLovin_PlacementID_IOS_Banner),
                         (), ())
};

} // namespace OrvaneBase
