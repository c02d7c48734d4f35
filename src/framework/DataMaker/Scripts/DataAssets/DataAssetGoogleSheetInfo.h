#pragma once

#include "engine/core/Reflection.h"

#include <string>

namespace OrvaneBase
{

/// How the tools reach a spreadsheet with an access key. Never log the key.
struct DataAssetGoogleSheetInfo
{
    std::string sheetID;
    std::string sheetApiKey;

    BOOST_DESCRIBE_CLASS(DataAssetGoogleSheetInfo, (), (sheetID, sheetApiKey), (), ())
};

} // namespace OrvaneBase
