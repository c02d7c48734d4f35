#include "engine/audio/AudioClip.h"

#include "engine/core/Application.h"

#include <fmt/core.h>

#include <array>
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
/// The encodings that the mixer plays: whole-number samples of 8 to 32 bits, and 32-bit floating point ones.
constexpr std::uint16_t WholeNumberFormat = 1;
constexpr std::uint16_t FloatFormat = 3;
constexpr std::uint16_t FloatBits = 32;
constexpr std::uint16_t MostChannels = 2;

/// A format that names the encoding in an extension, by a subformat.
constexpr std::uint16_t ExtensibleFormat = 65534;
/// The extension's size, its valid bits a sample, its speaker mask and its subformat.
constexpr std::uint16_t ExtensionBytes = 22;
constexpr std::uint32_t ExtensibleFormatBytes = FormatBytes + 2 + ExtensionBytes;
constexpr std::size_t ValidBitsAndMaskBytes = 2 + 4;
/// A subformat is an encoding followed by these bytes, the same for every standard encoding.
constexpr std::array<std::uint8_t, 14> StandardSubformat{0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                         0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

/// What a sound's format chunk says about its samples.
struct SampleFormat
{
    /// Taken from the subformat when the format is extensible.
    std::uint16_t Encoding = 0;
    bool IsExtensible = false;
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

/// Reads the encoding from the extension of an extensible format, which `size` bytes hold in all. Returns what is
/// wrong, or nothing. The mixer plays samples whatever their valid bits and speakers say, and so they are not read.
std::string ReadSubformat(std::istream& file, std::uint32_t size, SampleFormat& format)
{
    if (size < ExtensibleFormatBytes || ReadLittleEndian<std::uint16_t>(file) < ExtensionBytes)
        return "its format is cut short";
    file.ignore(ValidBitsAndMaskBytes);
    format.Encoding = ReadLittleEndian<std::uint16_t>(file);
    format.IsExtensible = true;
    std::array<std::uint8_t, StandardSubformat.size()> family{};
    for (std::uint8_t& byte : family)
        byte = static_cast<std::uint8_t>(file.get());
    if (family != StandardSubformat)
        return fmt::format("format {} holding a subformat of no standard encoding", ExtensibleFormat);
    return {};
}

/// Every field that the player needs, and their agreement with each other: what passes here plays. Empty if so.
std::string ProblemWith(const SampleFormat& format)
{
    const auto bits = format.BitsPerSample;
    const bool isKnown = format.Encoding == WholeNumberFormat || format.Encoding == FloatFormat;
    const std::string named = format.IsExtensible
                                  ? fmt::format("format {} holding format {}", ExtensibleFormat, format.Encoding)
                                  : fmt::format("format {}", format.Encoding);
    if (!isKnown)
        return fmt::format("{}, where uncompressed samples are format {} or, in floating point, {}", named,
                           WholeNumberFormat, FloatFormat);
    if (format.Channels == 0 || format.Channels > MostChannels)
        return fmt::format("{} channels, where a sound has 1 or 2", format.Channels);
    if (format.Encoding == FloatFormat && bits != FloatBits)
        return fmt::format("{} bits a sample, where a sound in floating point has {}", bits, FloatBits);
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
            if (format->Encoding == ExtensibleFormat)
                if (const std::string problem = ReadSubformat(file, size, *format); !problem.empty())
                    Refuse(path, problem);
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
    AudioClip clip{path, MeasureSeconds(path)};
    // The device's decoder refuses files that these checks pass, and it first runs when the sound plays.
    Application::Get().Host.DecodeSound(path);
    return clip;
}

} // namespace engine
