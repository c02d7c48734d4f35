#pragma once

#include <filesystem>
#include <string>

namespace engine
{

/// The directory that the running executable is in.
std::filesystem::path ExecutableDirectory();
/// The platform's place for this user's files of an application, created if need be. Throws when there is none, as
/// where HOME is empty and XDG_DATA_HOME is not an absolute path.
std::filesystem::path UserDirectory(const std::string& application);

} // namespace engine
