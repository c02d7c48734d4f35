#pragma once

#include "engine/core/FunctionRef.h"
#include "framework/Utils/JsonSerializer.h"

#include <string>
#include <string_view>
#include <vector>

/// Turns the text of a table, JSON or copied from a spreadsheet, into records, and records into JSON.
namespace OrvaneBase::JsonHelper
{

enum class ParseType
{
    TAB_DELIMITED,
    JSON,
};
BOOST_DESCRIBE_ENUM(ParseType, TAB_DELIMITED, JSON)

enum class FieldNamingPolicy
{
    NONE,
    SNAKE_TO_CAMEL,
    CAMEL_TO_SNAKE_LOWER,
    CAMEL_TO_SNAKE_UPPER,
};
BOOST_DESCRIBE_ENUM(FieldNamingPolicy, NONE, SNAKE_TO_CAMEL, CAMEL_TO_SNAKE_LOWER, CAMEL_TO_SNAKE_UPPER)

/// The envelope in which an array of records is read and written.
template <class T>
struct Wrapper
{
    std::vector<T> Items;

    BOOST_DESCRIBE_CLASS(Wrapper, (), (Items), (), ())
};

inline constexpr std::string_view ARRAY_START = "[";
inline constexpr std::string_view ARRAY_END = "]";
inline constexpr std::string_view TO_ITEMS_TEMPLATE_OPEN = R"({"Items":)";
inline constexpr std::string_view TO_ITEMS_TEMPLATE_CLOSE = "}";

/// A JSON array with an object for each line below the header. A line of types may come before the header. Numbers
/// are read in the current culture, true and false become 1 and 0, and an empty cell or header writes no member.
std::string ParseTabDelimited(std::string_view text);

// These rewrite the keys of a JSON text, except those with white space before their colon.

/// SAMPLE_INDEX becomes sampleIndex.
std::string SnakeToCamel(std::string_view value);
/// sampleIndex becomes sample_index, and SampleIndex _sample_index.
std::string CamelToSnakeLower(std::string_view value);
std::string CamelToSnakeUpper(std::string_view value);

/// The part of FromJson that needs no record type: hands `read` the envelope. False after a logged failure.
bool ReadEnvelope(std::string_view source, ParseType parseType, FieldNamingPolicy fieldNamingPolicy,
                  const engine::FunctionRef<void(const engine::DataNode&)>& read);

/// Reads a bare array, or its envelope. A bad array is logged and gives no rows; a bad envelope throws a DataError.
template <class T>
std::vector<T> FromJson(std::string_view json, ParseType parseType = ParseType::JSON,
                        FieldNamingPolicy fieldNamingPolicy = FieldNamingPolicy::NONE)
{
    Wrapper<T> wrapper;
    const auto read = [&](const engine::DataNode& envelope) { JsonSerializer::Deserialize(envelope, wrapper); };
    return ReadEnvelope(json, parseType, fieldNamingPolicy, read) ? std::move(wrapper.Items) : std::vector<T>();
}

template <class T>
std::string ToJson(const T& obj, bool prettyPrint = false)
{
    const std::string compact = JsonSerializer::Serialize(obj);
    return prettyPrint ? JsonSerializer::Indent(compact) : compact;
}

/// The array alone, cut out of its envelope.
template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false)
{
    const std::string envelope = ToJson(Wrapper<T>{array}, prettyPrint);
    const std::size_t start = envelope.find(ARRAY_START);
    return envelope.substr(start, envelope.rfind(ARRAY_END) + ARRAY_END.size() - start);
}

} // namespace OrvaneBase::JsonHelper
