#pragma once

#include <filesystem>
#include <string>

namespace engine
{

/// Builds the navigation mesh of the NavigationGround, NavigationBlocker and NavigationGate objects in a template file
/// among the assets, and writes it to `output`. Inactive objects don't count, and no other component is read.
void BakeNavigationMesh(const std::string& templatePath, const std::filesystem::path& output);

} // namespace engine
