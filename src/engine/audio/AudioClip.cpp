#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <optional>

namespace engine
{
namespace
{

constexpr std::size_t TagSize = 4;
/// In the format chunk, after the encoding, the channel count and the sample rate.
constexpr int ByteRateOffset = 8;

std::string ReadTag(std::istream& file)
{
    std::string tag(TagSize, '\0');
    file.read(tag.data(), TagSize);
    return tag;
}

std::uint32_t ReadLittleEndian(std::istream& file)
{
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= static_cast<std::uint32_t>(file.get() & 0xff) << shift;
    return value;
}

/// None for a file that is no WAV, or is cut short.
std::optional<float> MeasureSeconds(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (ReadTag(file) != "RIFF" || ReadLittleEndian(file) == 0 || ReadTag(file) != "WAVE")
        return std::nullopt;

    std::uint32_t byteRate = 0;
    while (true)
    {
        const std::string tag = ReadTag(file);
        const std::uint32_t size = ReadLittleEndian(file);
        const std::streamoff start = file.tellg();
        if (!file || static_cast<std::uintmax_t>(start) + size > std::filesystem::file_size(path))
            return std::nullopt;
        if (tag == "data" && byteRate > 0 && size > 0)
            return static_cast<float>(size) / static_cast<float>(byteRate);
        if (tag == "fmt ")
            byteRate = ReadLittleEndian(file.ignore(ByteRateOffset));
        // Chunks start on even bytes.
        file.seekg(start + size + size % 2);
    }
}

} // namespace

AudioClip AudioClip::Load(const std::string& path)
{
    const std::optional<float> seconds = MeasureSeconds(Assets::Get().Locate(path));
    if (!seconds)
        throw DataError(path + ": not a whole WAV file");
    return {path, *seconds};
}

} // namespace engine
