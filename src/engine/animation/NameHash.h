#pragma once

#include <cstdint>
#include <string_view>

namespace engine
{

/// FNV-1a, by which animators know their states and parameters.
constexpr int NameHash(std::string_view name)
{
    constexpr std::uint32_t OffsetBasis = 2166136261;
    constexpr std::uint32_t Prime = 16777619;
    std::uint32_t hash = OffsetBasis;
    for (const char letter : name)
        hash = (hash ^ static_cast<unsigned char>(letter)) * Prime;
    return static_cast<int>(hash);
}

} // namespace engine
