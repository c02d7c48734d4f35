/*
 * Puts a hash of the contents in front of them as text of fixed length, and when reading, hashes
 * what follows it and compares.
 */
#include "engine/storage/SealedFile.h"

#include "engine/storage/Assets.h"

#include <fmt/core.h>

#include <cstdint>
#include <fstream>

namespace engine
{
namespace
{

constexpr std::size_t SealSize = 16;

/// The 64-bit FNV-1a hash, in hexadecimal.
std::string SealOf(std::string_view contents)
{
    constexpr std::uint64_t OffsetBasis = 0xcbf29ce484222325;
    constexpr std::uint64_t Prime = 0x100000001b3;
    std::uint64_t hash = OffsetBasis;
    // The cast keeps bytes above 127 from being sign-extended, which would change the hash where
    // char is signed.
    for (const char byte : contents)
        hash = (hash ^ static_cast<unsigned char>(byte)) * Prime;
    return fmt::format("{:0{}x}", hash, SealSize);
}

} // namespace

void WriteSealedFile(const std::filesystem::path& path, std::string_view contents)
{
    std::error_code shownByTheWrite;
    std::filesystem::create_directories(path.parent_path(), shownByTheWrite);
    std::ofstream file(path, std::ios::binary);
    // Flushes before the test, so that an error in writing the buffered bytes is seen.
    if (!(file << SealOf(contents) << contents << std::flush))
        throw DataError(path.string() + ": the file can't be written");
}

std::string ReadSealedAsset(const std::string& path)
{
    std::string bytes = Assets::Get().ReadFile(path);
    // The size goes first, since substr throws past the end. Exactly 16 bytes is a valid file with
    // empty contents.
    if (bytes.size() < SealSize || !bytes.starts_with(SealOf(std::string_view(bytes).substr(SealSize))))
        throw DataError(path + ": the file is damaged; build the game again");
    return bytes.erase(0, SealSize);
}

} // namespace engine
