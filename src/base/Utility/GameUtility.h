#pragma once

#include "engine/core/Culture.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <any>
#include <concepts>
#include <optional>
#include <random>
#include <ranges>
#include <string>
#include <vector>

/// Operations of general use. Here are those on plain values; the headers beside this one add those on enumerations,
/// described types, scene objects and transforms.
namespace GameUtility
{

// Texts, in the current culture

/// 9999, 10K, 9999K, 10M, 10B: always rounded down.
std::string GetConvertNumber(float num);
/// In groups, with up to two decimals.
template <class Number>
std::string GetCommaThreeDigits(Number num)
{
    return engine::Culture::Get().Format(num, "#,##0.##");
}
/// 1234 gives "12.34%".
std::string GetRateFormat(float num, float multiplyNum = 0.01f);
/// Rounded down.
std::string GetIntFormat(float num);
/// "st", "nd", "rd" or "th".
std::string_view OrdinalSuffixOf(int i);

/// From channels of 0 to 255, not clamped.
template <class Number>
engine::Color GetColor(Number r, Number g, Number b, Number a = 255)
{
    return engine::Color::FromVector(engine::Vec4(r, g, b, a) / engine::FullByte);
}

// Currencies. An empty text gives an empty one, and one that no region uses throws std::invalid_argument.

/// The symbol that the first region with this ISO code writes.
std::string GetCurrencySymbol(std::string_view currency);
/// The ISO code of the first region that writes this symbol.
std::string GetISOCurrencySymbol(std::string_view symbol);

// Collections. One that may be absent is passed as a pointer or an optional, and then counts as empty.

template <class Collection>
int CountOf(const Collection& collection)
{
    if constexpr (std::ranges::sized_range<Collection>)
        return static_cast<int>(std::ranges::size(collection));
    else
        return collection ? CountOf(*collection) : 0;
}

inline bool OutOfRange(int index, int count)
{
    return index < 0 || index >= count;
}

template <class Collection>
bool OutOfRange(int index, const Collection& collection)
{
    return OutOfRange(index, CountOf(collection));
}

template <class Collection>
bool IsValidCollection(const Collection& collection)
{
    return !OutOfRange(0, collection);
}

template <class Collection>
bool IsNullOrEmpty(const Collection& collection)
{
    return CountOf(collection) == 0;
}

/// Also true past the end.
bool IsLast(int index, const std::ranges::sized_range auto& collection)
{
    return index >= CountOf(collection) - 1;
}

/// Both ends are inside.
template <class Number>
bool IsInner(Number val, Number min, Number max)
{
    return min <= val && val <= max;
}

template <class T>
std::vector<T> ConcatArrays(const std::vector<std::vector<T>>& list)
{
    std::vector<T> all;
    for (const std::vector<T>& array : list)
        all.insert(all.end(), array.begin(), array.end());
    return all;
}

/// Draws from a generator of its own, so it differs from run to run whatever the game's seed.
void Shuffle(std::ranges::random_access_range auto& list)
{
    std::mt19937 generator(std::random_device{}());
    for (int left = CountOf(list); left > 1; --left)
        std::ranges::swap(list[std::uniform_int_distribution(0, left - 1)(generator)], list[left - 1]);
}

// Bits

/// The mask of one bit. Only the lowest five bits of its number count.
inline int Bit(int number)
{
    return 1 << (number & 31);
}

inline bool HasBit(int mask, int bit)
{
    return (mask & bit) != 0;
}

/// Both must hold an int.
template <std::same_as<std::any> Any>
bool HasBit(const Any& mask, const Any& bit)
{
    return HasBit(std::any_cast<int>(mask), std::any_cast<int>(bit));
}

/// Whether every bit of `bit` is set.
inline bool HasBitExact(int mask, int bit)
{
    return (bit & ~mask) == 0;
}

inline int AddBit(int mask, int bit)
{
    return mask | bit;
}

inline int SubBit(int mask, int bit)
{
    return mask & ~bit;
}

inline bool IsHaveFlag(int srcFlag, int flag)
{
    return HasBit(srcFlag, flag);
}

/// A source of -1 means "not set yet", and reads as 0.
int SetFlag(int srcFlag, const std::vector<int>& flags);
int UnsetFlag(int srcFlag, const std::vector<int>& flags);

} // namespace GameUtility
