#include "engine/audio/AudioClip.h"

#include <fmt/core.h>

#include <cstdint>
#include <fstream>
#include <optional>

namespace engine
{
namespace
{

constexpr std::size_t TagSize = 4;
/// The format chunk's fields, as far as uncompressed samples need them.
constexpr std::uint32_t FormatBytes = 16;
constexpr std::uint16_t UncompressedFormat = 1;
constexpr std::uint16_t MostChannels = 2;

/// What a sound's format chunk says about its samples.
struct SampleFormat
{
    std::uint16_t Encoding = 0;
    std::uint16_t Channels = 0;
    std::uint32_t Rate = 0;
    std::uint32_t BytesPerSecond = 0;
    std::uint16_t BytesPerFrame = 0;
    std::uint16_t BitsPerSample = 0;
};

std::string ReadTag(std::istream& file)
{
    std::string tag(TagSize, '\0');
    file.read(tag.data(), TagSize);
    return tag;
}

template <class Unsigned>
Unsigned ReadLittleEndian(std::istream& file)
{
    Unsigned value = 0;
    for (std::size_t shift = 0; shift < 8 * sizeof(Unsigned); shift += 8)
        value |= static_cast<Unsigned>(static_cast<Unsigned>(file.get() & 0xff) << shift);
    return value;
}

SampleFormat ReadFormat(std::istream& file)
{
    SampleFormat format;
    format.Encoding = ReadLittleEndian<std::uint16_t>(file);
    format.Channels = ReadLittleEndian<std::uint16_t>(file);
    format.Rate = ReadLittleEndian<std::uint32_t>(file);
    format.BytesPerSecond = ReadLittleEndian<std::uint32_t>(file);
    format.BytesPerFrame = ReadLittleEndian<std::uint16_t>(file);
    format.BitsPerSample = ReadLittleEndian<std::uint16_t>(file);
    return format;
}

/// Every field that the player needs, and their agreement with each other: what passes here plays. Empty if so.
std::string ProblemWith(const SampleFormat& format)
{
    const auto bits = format.BitsPerSample;
    if (format.Encoding != UncompressedFormat)
        return fmt::format("format {}, where uncompressed samples are format {}", format.Encoding, UncompressedFormat);
    if (format.Channels == 0 || format.Channels > MostChannels)
        return fmt::format("{} channels, where a sound has 1 or 2", format.Channels);
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return fmt::format("{} bits a sample, where a sound has 8, 16, 24 or 32", bits);
    if (format.Rate == 0)
        return "no samples a second";
    if (format.BytesPerFrame != format.Channels * bits / 8)
        return fmt::format("{} bytes a frame, where {} channels of {} bits take {}", format.BytesPerFrame,
                           format.Channels, bits, format.Channels * bits / 8);
    if (format.BytesPerSecond != static_cast<std::uint64_t>(format.Rate) * format.BytesPerFrame)
        return fmt::format("{} bytes a second, where {} frames of {} bytes take {}", format.BytesPerSecond, format.Rate,
                           format.BytesPerFrame, format.Rate * format.BytesPerFrame);
    return {};
}

[[noreturn]] void Refuse(const std::string& path, std::string_view problem)
{
    throw DataError(fmt::format("{}: {}", path, problem));
}

/// Checks all that decoding the samples could find wrong, and measures them.
float MeasureSeconds(const std::string& path)
{
    const std::filesystem::path located = Assets::Get().Locate(path);
    const std::uintmax_t fileBytes = std::filesystem::file_size(located);
    std::ifstream file(located, std::ios::binary);
    if (ReadTag(file) != "RIFF" || ReadLittleEndian<std::uint32_t>(file) == 0 || ReadTag(file) != "WAVE")
        Refuse(path, "not a WAV file");

    std::optional<SampleFormat> format;
    while (true)
    {
        const std::string tag = ReadTag(file);
        const auto size = ReadLittleEndian<std::uint32_t>(file);
        const std::streamoff start = file.tellg();
        if (!file || static_cast<std::uintmax_t>(start) + size > fileBytes)
            Refuse(path, "not a whole WAV file");
        if (tag == "fmt ")
        {
            if (size < FormatBytes)
                Refuse(path, "its format is cut short");
            format = ReadFormat(file);
            if (const std::string problem = ProblemWith(*format); !problem.empty())
                Refuse(path, problem);
        }
        else if (tag == "data")
        {
            if (!format)
                Refuse(path, "its samples come before their format");
            if (size == 0 || size % format->BytesPerFrame != 0)
                Refuse(path, fmt::format("{} bytes of samples, which is no whole number of frames", size));
            return static_cast<float>(size) / static_cast<float>(format->BytesPerSecond);
        }
        // Chunks start on even bytes.
        file.seekg(start + size + size % 2);
    }
}

} // namespace

AudioClip AudioClip::Load(const std::string& path)
{
    return {path, MeasureSeconds(path)};
}

} // namespace engine
