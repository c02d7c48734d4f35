/*
 * Handles enumerations at run time through EnumValue, which pairs a type with a number. The flag
 * functions work on the number alone, so a result keeps the type of its first argument. The
 * overloads that take a type's name look it up among the registered types and pass the pointer on,
 * null if nothing was found; the overload that receives it decides whether null means no value or
 * an exception.
 */
#include "base/Utility/GameUtility_Enum.h"

#include "framework/Utils/StringExtention.h"

#include <fmt/core.h>

#include <cctype>
#include <stdexcept>

using namespace engine;

namespace GameUtility
{
namespace
{

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF, and a plain char can be negative.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

int NumberNamed(const EnumType& type, std::string_view name)
{
    for (const EnumType::Member& member : type.Members())
        if (EqualsIgnoringCase(member.Name, name))
            return member.Number;
    throw std::invalid_argument(fmt::format("\"{}\" is no member of {}", name, type.FullName()));
}

} // namespace

bool IsHaveFlag(EnumValue srcFlag, EnumValue flag)
{
    return IsHaveFlag(srcFlag.Number, flag.Number);
}

EnumValue Set(EnumValue srcFlag, const Flags<EnumValue>& flags)
{
    for (const EnumValue flag : flags)
        srcFlag.Number = SetFlag(srcFlag.Number, {flag.Number});
    return srcFlag;
}

EnumValue Unset(EnumValue srcFlag, const Flags<EnumValue>& flags)
{
    for (const EnumValue flag : flags)
        srcFlag.Number = SubBit(srcFlag.Number, flag.Number);
    return srcFlag;
}

int ToInteger(EnumValue value)
{
    return value.Number;
}

// Reads the number as a bit position, so 3 becomes 8. An absent value stays absent.
std::optional<EnumValue> ToFlag(std::optional<EnumValue> value)
{
    if (value)
        value->Number = Bit(value->Number);
    return value;
}

EnumValue ParseEnum(const EnumType& type, std::string_view value)
{
    // A number is tried first and is not checked against the members. Otherwise the names are
    // combined bit by bit: two members numbered 1 and 4 give 5.
    if (const std::optional<int> number = Culture::Get().ParseInt(value))
        return {type, *number};
    int combined = 0;
    for (const std::string_view name : OrvaneBase::StringExtention::Split(value, ','))
        combined |= NumberNamed(type, Trimmed(name));
    return {type, combined};
}

const EnumType* GetEnumType(std::string_view enumName)
{
    const auto types = EnumType::Registered();
    const auto found = std::ranges::find(types, enumName, &EnumType::FullName);
    return found == types.end() ? nullptr : *found;
}

std::vector<const EnumType*> GetEnumTypeList(std::string_view typeName)
{
    std::vector<const EnumType*> nested;
    // The last dot must come right after the class name. For "Game.Hero" that accepts
    // "Game.Hero.State", but neither "Game.Hero.Inner.State" nor "Game.HeroKind".
    for (const EnumType* type : EnumType::Registered())
        if (type->FullName().starts_with(typeName) && type->FullName().rfind('.') == typeName.size())
            nested.push_back(type);
    return nested;
}

std::optional<EnumValue> GetEnumValue(const EnumType* enumType, std::string_view enumValue, bool isGetDefault)
{
    if (!enumType)
        return std::nullopt;
    for (const EnumType::Member& member : enumType->Members())
        if (member.Name == enumValue)
            return EnumValue(*enumType, member.Number);
    return isGetDefault ? GetEnumValueByIndex(enumType, 0) : std::nullopt;
}

std::optional<EnumValue> GetEnumValue(std::string_view enumName, std::string_view enumValue, bool isGetDefault)
{
    return GetEnumValue(GetEnumType(enumName), enumValue, isGetDefault);
}

EnumValue GetEnumValue(const EnumType* enumType, int enumValue)
{
    // A type name that GetEnumType can't find arrives here as null, so it throws too.
    if (!enumType)
        throw std::invalid_argument("no such enumeration");
    return {*enumType, enumValue};
}

EnumValue GetEnumValue(std::string_view enumName, int enumValue)
{
    return GetEnumValue(GetEnumType(enumName), enumValue);
}

std::optional<EnumValue> GetEnumValueByIndex(const EnumType* enumType, int enumIndex)
{
    // The test for no members comes first because at() would throw for index 0 as well.
    if (!enumType || enumType->Members().empty())
        return std::nullopt;
    return EnumValue(*enumType, enumType->Members().at(std::max(enumIndex, 0)).Number);
}

std::optional<EnumValue> GetEnumValueByIndex(std::string_view enumName, int enumIndex)
{
    return GetEnumValueByIndex(GetEnumType(enumName), enumIndex);
}

// Steps in the order of the member list, not of the numbers. With members numbered 0, 10 and 5, 10
// leads to 5, 5 stays 5, and the unknown 7 leads to 0. If the type has no members, the value comes
// back unchanged.
EnumValue NextValue(EnumValue value)
{
    const std::vector<EnumType::Member>& members = value.Type->Members();
    const auto member = std::ranges::find(members, value.Number, &EnumType::Member::Number);
    if (member == members.end())
        return GetEnumValueByIndex(value.Type, 0).value_or(value);
    return member + 1 == members.end() ? value : EnumValue(*value.Type, member[1].Number);
}

} // namespace GameUtility
