#pragma once

#include "engine/storage/DataNode.h"

#include <fmt/core.h>

#include <cmath>
#include <concepts>
#include <ranges>
#include <string>
#include <vector>

/// Described records to and from JSON. It is more forgiving than the reader of the game's own files, because a sheet
/// has columns of its own and knows no types.
namespace OrvaneBase::JsonSerializer
{

/// A valid JSON string, whatever bytes the text holds.
std::string Quote(std::string_view text);
std::string Indent(std::string_view json);

/// Takes 1 and 0 too.
void Deserialize(const engine::DataNode& node, bool& value);
/// Takes a number too.
void Deserialize(const engine::DataNode& node, std::string& value);

/// A member that is no field is ignored, and a field with no member keeps its value. Throws a DataError for a value
/// that doesn't fit its field.
template <class T>
void Deserialize(const engine::DataNode& node, T& value)
{
    if (node.IsNull())
        return;
    if constexpr (requires { typename T::Twin; })
        Deserialize(node, static_cast<typename T::Twin&>(value));
    else if constexpr (engine::DescribedClass<T>)
    {
        for (const auto& member : node.Members())
            engine::ForEachField(value, [&](std::string_view name, auto& field) {
                if (name == member.first)
                    Deserialize(member.second, field);
            });
    }
    else if constexpr (requires { value.emplace_back(); })
    {
        value.clear();
        for (const engine::DataNode& element : node.Elements())
            Deserialize(element, value.emplace_back());
    }
    else
        Read(node, value);
}

/// Without any white space.
template <class T>
std::string Serialize(const T& value)
{
    std::string parts;
    const auto add = [&](const std::string& part) { parts += parts.empty() ? part : "," + part; };

    if constexpr (requires { typename T::Twin; })
        return Serialize<typename T::Twin>(value);
    else if constexpr (engine::DescribedClass<T>)
    {
        engine::ForEachField(
            value, [&](std::string_view name, const auto& field) { add(Quote(name) + ":" + Serialize(field)); });
        return "{" + parts + "}";
    }
    else if constexpr (std::convertible_to<T, std::string_view>)
        return Quote(value);
    else if constexpr (std::ranges::range<T>)
    {
        for (const auto& element : value)
            add(Serialize(element));
        return "[" + parts + "]";
    }
    else if constexpr (engine::DescribedEnum<T>)
        return Quote(engine::EnumName(value));
    else
        return std::isfinite(value) ? fmt::format("{}", value) : "null";
}

} // namespace OrvaneBase::JsonSerializer
