/*
 * Builds a WAV file in memory, from the inside out: the format chunk, then the body with its
 * silent samples, then the RIFF header, which needs the body's size. The fields are written as
 * given, even where they contradict each other.
 */
#include "support/engine/TestSounds.h"

#include <array>

namespace
{

/// What follows the encoding in the subformat of every standard encoding.
constexpr std::array<std::uint8_t, 14> StandardFamily{0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

template <class Unsigned>
void Append(std::string& bytes, Unsigned value)
{
    // Lowest byte first, as RIFF wants. The argument's type sets the field's width, so a changed
    // type shifts all that follows.
    for (std::size_t byte = 0; byte < sizeof(Unsigned); ++byte)
        bytes += static_cast<char>((value >> (8 * byte)) & 0xFF);
}

std::string FormatChunk(const TestSoundFormat& format)
{
    // Two channels of 16 bits make 4 bytes per frame.
    const auto bytesPerFrame = static_cast<std::uint16_t>(format.Channels * format.Bits / 8);
    std::string chunk;
    Append(chunk, format.Encoding);
    Append(chunk, format.Channels);
    Append(chunk, format.Rate);
    Append(chunk, format.Rate * bytesPerFrame);
    Append(chunk, bytesPerFrame);
    Append(chunk, format.Bits);
    // This adds 24 bytes to the basic 16: the extension's 2-byte size field and the 22 that it
    // counts by default.
    if (format.Encoding == TestSoundFormat::Extensible)
    {
        Append(chunk, format.ExtensionBytes);
        Append(chunk, format.ValidBits);
        Append(chunk, format.ChannelMask);
        Append(chunk, format.Subformat);
        for (const std::uint8_t byte : StandardFamily)
            chunk += static_cast<char>(format.IsStandardFamily ? byte : 0);
    }
    // It can only shorten: a ChunkBytes beyond the end leaves the chunk whole.
    return chunk.substr(0, format.ChunkBytes.value_or(chunk.size()));
}

} // namespace

std::string TestSound(const TestSoundFormat& format, std::uint32_t frames)
{
    const std::string chunk = FormatChunk(format);
    const std::uint32_t sampleBytes = frames * format.Channels * format.Bits / 8;
    std::string body = "WAVEfmt ";
    Append(body, static_cast<std::uint32_t>(chunk.size()));
    body += chunk;
    // Chunks start at even offsets; the padding isn't counted in the chunk's own size.
    if (chunk.size() % 2 != 0)
        body += '\0';
    body += "data";
    Append(body, sampleBytes);
    body += std::string(sampleBytes, '\0');
    std::string file = "RIFF";
    // Counts from "WAVE" on, without the 8 bytes of "RIFF" and this field.
    Append(file, format.RiffBytes.value_or(static_cast<std::uint32_t>(body.size())));
    return file + body;
}
