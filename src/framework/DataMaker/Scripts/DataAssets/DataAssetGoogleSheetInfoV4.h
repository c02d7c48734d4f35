#pragma once

#include "engine/core/Reflection.h"

#include <string>

namespace OrvaneBase
{

/// How the tools reach a spreadsheet with a file of credentials.
struct DataAssetGoogleSheetInfoV4
{
    /// The path of that file; empty for none.
    std::string credentialsJson;
    std::string applicationName = "Game G Sheet";
    std::string sheetID;

    BOOST_DESCRIBE_CLASS(DataAssetGoogleSheetInfoV4, (), (credentialsJson, applicationName, sheetID), (), ())
};

} // namespace OrvaneBase
