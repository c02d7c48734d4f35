#pragma once

#include "engine/storage/Assets.h"
#include "framework/GameSettingSharedInfo.h"

#include <string>

namespace OrvaneBase
{

/// The settings asset that the service managers point to.
struct GameSetting
{
    enum class Target
    {
        DEV = 1,
        PRODUCTION = 10,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Target, DEV, PRODUCTION)

    enum class OSType
    {
        AOS,
        IOS,
    };
    BOOST_DESCRIBE_NESTED_ENUM(OSType, AOS, IOS)

    // Addresses by language, which is a tag such as "en".

    /// The terms of service.
    struct TOS
    {
        std::string language;
        std::string url;
    };

    /// Customer support.
    struct CS
    {
        std::string language;
        std::string email;
    };

    struct PageURL
    {
        std::string language;
        std::string url;
        bool isUse = true;
    };

    Target BuildTarget = Target::DEV;
    engine::Asset<GameSettingSharedInfo> SharedInfo = std::make_shared<const GameSettingSharedInfo>();

    const std::string& StoreURL() const { return SharedInfo->playStoreURL; }

    BOOST_DESCRIBE_CLASS(GameSetting, (), (BuildTarget, SharedInfo), (), ())
};

} // namespace OrvaneBase
