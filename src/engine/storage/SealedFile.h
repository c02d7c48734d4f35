#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Binary files that the build makes for the game. A checksum leads them, so that a damaged one is noticed before
/// anything trusts its bytes.
namespace engine
{

/// Creates the folders on the way. Throws a DataError when it can't write.
void WriteSealedFile(const std::filesystem::path& path, std::string_view contents);
/// The contents of such a file among the assets. Throws a DataError when it is missing or damaged.
std::string ReadSealedAsset(const std::string& path);

} // namespace engine
