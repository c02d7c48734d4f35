#pragma once

#include "base/Utility/EnumType.h"
#include "base/Utility/GameUtility.h"

#include <type_traits>

namespace GameUtility
{

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Takes a braced list of flags, and leaves their type to the other argument.
template <class T>
using Flags = std::vector<std::type_identity_t<T>>;

// Flags of an enumeration. Before each flag is added, a value of -1 reads as 0.

template <Enumeration T>
bool IsHaveFlag(T srcFlag, T flag)
{
    return IsHaveFlag(static_cast<int>(srcFlag), static_cast<int>(flag));
}

template <Enumeration T>
[[nodiscard]] T SetFlag(T srcFlag, const Flags<T>& flags)
{
    for (const T flag : flags)
        srcFlag = static_cast<T>(SetFlag(static_cast<int>(srcFlag), {static_cast<int>(flag)}));
    return srcFlag;
}

/// In place.
template <Enumeration T>
void SetFlag(T* srcFlag, const Flags<T>& flags)
{
    *srcFlag = SetFlag(*srcFlag, flags);
}

template <Enumeration T>
[[nodiscard]] T Set(T srcFlag, const Flags<T>& flags)
{
    return SetFlag(srcFlag, flags);
}

/// In place.
template <Enumeration T>
void UnsetFlag(T* srcFlag, const Flags<T>& flags)
{
    for (const T flag : flags)
        *srcFlag = static_cast<T>(SubBit(static_cast<int>(*srcFlag), static_cast<int>(flag)));
}

template <Enumeration T>
[[nodiscard]] T Unset(T srcFlag, const Flags<T>& flags)
{
    UnsetFlag(&srcFlag, flags);
    return srcFlag;
}

bool IsHaveFlag(EnumValue srcFlag, EnumValue flag);
[[nodiscard]] EnumValue Set(EnumValue srcFlag, const Flags<EnumValue>& flags);
[[nodiscard]] EnumValue Unset(EnumValue srcFlag, const Flags<EnumValue>& flags);

int ToInteger(EnumValue value);
/// The value of the same type that has only the bit of that number.
std::optional<EnumValue> ToFlag(std::optional<EnumValue> value);

// Members by name and by place. A type's name is its full one, and finds only a registered type.

/// Takes a name in any letter case, several with commas between them, or a number. Anything else throws
/// std::invalid_argument.
EnumValue ParseEnum(const EnumType& type, std::string_view value);

template <engine::DescribedEnum T>
T ParseEnum(std::string_view value)
{
    return static_cast<T>(ParseEnum(EnumType::Of<T>(), value).Number);
}

/// The member with exactly this name, or else 0.
template <engine::DescribedEnum T>
T ParsingStringToEnumType(std::string_view value)
{
    return engine::EnumFromName<T>(value).value_or(T{});
}

const EnumType* GetEnumType(std::string_view enumName);
/// The enumerations that are declared directly inside a class.
std::vector<const EnumType*> GetEnumTypeList(std::string_view typeName);

template <class T>
std::vector<const EnumType*> GetEnumTypeList()
{
    return GetEnumTypeList(OrvaneBase::DottedTypeName<T>());
}

/// The member with exactly this name; failing that, the first one if `isGetDefault`.
std::optional<EnumValue> GetEnumValue(const EnumType* enumType, std::string_view enumValue = {},
                                      bool isGetDefault = true);
std::optional<EnumValue> GetEnumValue(std::string_view enumName, std::string_view enumValue = {},
                                      bool isGetDefault = true);
/// Throws std::invalid_argument when there is no such type.
EnumValue GetEnumValue(const EnumType* enumType, int enumValue);
EnumValue GetEnumValue(std::string_view enumName, int enumValue);

/// A negative index reads as 0, and one past the end throws std::out_of_range.
std::optional<EnumValue> GetEnumValueByIndex(const EnumType* enumType, int enumIndex);
std::optional<EnumValue> GetEnumValueByIndex(std::string_view enumName, int enumIndex);

/// It doesn't wrap round. An unknown value starts over at the first member.
EnumValue NextValue(EnumValue value);

} // namespace GameUtility
