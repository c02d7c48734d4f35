#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// What a WAV file's format chunk says, for tests that write sounds of their own.
struct TestSoundFormat
{
    static constexpr std::uint16_t Extensible = 65534;

    std::uint16_t Encoding = 1;
    std::uint16_t Channels = 1;
    std::uint32_t Rate = 44100;
    std::uint16_t Bits = 16;

    // The extension, written only when the encoding is Extensible.
    std::uint16_t ExtensionBytes = 22;
    std::uint16_t ValidBits = 16;
    std::uint32_t ChannelMask = 0;
    /// The encoding that the subformat stands for.
    std::uint16_t Subformat = 1;
    /// False for a subformat from outside the family of the standard encodings.
    bool IsStandardFamily = true;

    /// Cuts the chunk short.
    std::optional<std::size_t> ChunkBytes = std::nullopt;
    /// What the file's header says that its chunks take, in place of what they do.
    std::optional<std::uint32_t> RiffBytes = std::nullopt;
};

/// A whole WAV file of silence.
std::string TestSound(const TestSoundFormat& format, std::uint32_t frames);
