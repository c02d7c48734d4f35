/*
 * Turns table text into JSON, renames its keys and hands the parsed result to a reader.
 * ReadEnvelope runs the whole path: tab-delimited text becomes an array, the naming policy
 * rewrites the keys, and a bare array is wrapped under Items. Wrapping comes after renaming, so
 * the policy can't alter the name Items. Keys are rewritten in the text itself, which leaves
 * values as they were written.
 */
#include "framework/Utils/JsonHelper.h"

#include "engine/core/Culture.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "framework/Utils/StringExtention.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unicode/utf8.h>

#include <algorithm>

using namespace engine;

namespace OrvaneBase::JsonHelper
{
namespace
{

using Cells = std::vector<std::string_view>;
using JsonSerializer::Quote;
using StringExtention::Split;

// Sheets

std::vector<Cells> SplitIntoRows(std::string_view text)
{
    // The cells are views, so the text must outlive the rows.
    std::vector<Cells> rows;
    for (const std::string_view line : Split(text, '\n'))
        if (!Trimmed(line).empty())
            std::ranges::transform(Split(line, '\t'), std::back_inserter(rows.emplace_back()), Trimmed);
    return rows;
}

bool IsTypeRow(const Cells& row)
{
    // One cell that reads exactly int or string marks the row, so a header can't use either as a
    // column name.
    return std::ranges::any_of(row, [](std::string_view cell) { return cell == "int" || cell == "string"; });
}

/// None also for the numbers that JSON can't write.
std::optional<double> ReadFiniteNumber(std::string_view cell)
{
    try
    {
        const std::optional<double> number = Culture::Get().ParseDouble(cell);
        return number && std::isfinite(*number) ? number : std::nullopt;
    }
    catch (const std::out_of_range&)
    {
        // A number out of range is treated as no number, and its cell stays text.
        return std::nullopt;
    }
}

bool IsWord(std::string_view cell, std::string_view lowerCaseWord)
{
    // Just the cell is lowered, so the word must be given in lower case.
    return std::ranges::equal(cell, lowerCaseWord, {}, [](unsigned char byte) { return std::tolower(byte); });
}

// The row of types isn't consulted. Each cell is judged by its look, numbers first: 007 becomes 7.
std::string CellToJson(std::string_view cell)
{
    if (const std::optional<double> number = ReadFiniteNumber(cell))
        return fmt::format("{}", *number);
    if (IsWord(cell, "true"))
        return "1";
    return IsWord(cell, "false") ? "0" : Quote(cell);
}

std::string RowToJson(const Cells& header, const Cells& row)
{
    std::vector<std::string> members;
    // A short row lacks its last members, and cells beyond the header are dropped. Under id, name,
    // hp, a row of 5, empty, 20 gives {"id":5,"hp":20}.
    for (std::size_t column = 0; column < std::min(header.size(), row.size()); ++column)
        if (!header[column].empty() && !row[column].empty())
            members.push_back(Quote(header[column]) + ":" + CellToJson(row[column]));
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

// Keys

using Replacer = std::string (*)(std::string_view key);

std::string SnakeToCamelReplacer(std::string_view key)
{
    // Capitals are lost here, so a key already in camel case, sampleIndex, comes out as
    // sampleindex.
    const std::string lower = ToLowerInvariant(key);
    std::string camel;
    for (std::size_t at = 0; at < lower.size();)
    {
        const bool startsWord = lower[at] == '_';
        const std::size_t start = startsWord ? ++at : at;
        // Steps over a whole UTF-8 character, so ToUpperInvariant gets all its bytes. The test
        // guards a key that ends in an underscore, which is dropped.
        if (at < lower.size())
            U8_FWD_1_UNSAFE(lower, at);
        const std::string character = lower.substr(start, at - start);
        camel += startsWord ? ToUpperInvariant(character) : character;
    }
    return camel;
}

std::string WithUnderscores(std::string_view key)
{
    std::string snake;
    for (std::size_t at = 0; at < key.size(); ++at)
    {
        const char next = at + 1 < key.size() ? key[at + 1] : '\0';
        // A capital gets an underscore just before a lower-case letter or digit: HTTPServer gives
        // HTTP_Server, while userID stays whole.
        if (key[at] >= 'A' && key[at] <= 'Z' && ((next >= 'a' && next <= 'z') || (next >= '0' && next <= '9')))
            snake += '_';
        snake += key[at];
    }
    return snake;
}

std::string CamelToSnakeLowerReplacer(std::string_view key)
{
    return ToLowerInvariant(WithUnderscores(key));
}

std::string CamelToSnakeUpperReplacer(std::string_view key)
{
    return ToUpperInvariant(WithUnderscores(key));
}

/// The length of the string that `json` starts with, its quotes included.
std::size_t StringLength(std::string_view json)
{
    std::size_t at = 1;
    // A backslash skips the next character too, so an escaped quote doesn't end the string. An
    // unclosed string runs to the end of the text.
    while (at < json.size() && json[at] != '"')
        at += json[at] == '\\' ? 2 : 1;
    return std::min(at + 1, json.size());
}

std::string RewriteKey(std::string_view quoted, Replacer replace)
{
    if (quoted.find('\\') == quoted.npos)
        return '"' + replace(quoted.substr(1, quoted.size() - 2)) + '"';
    // Changing the case of an escape would spoil it.
    const Json key = Json::parse(quoted, nullptr, false);
    // Parsing without exceptions yields a non-string for a malformed key, which is then kept as it
    // stood.
    return key.is_string() ? Quote(replace(key.get<std::string>())) : std::string(quoted);
}

std::string RewriteKeys(std::string_view json, Replacer replace)
{
    std::string result;
    for (std::size_t start = json.find('"'); start != json.npos; start = json.find('"'))
    {
        const std::string_view quoted = json.substr(start, StringLength(json.substr(start)));
        result += json.substr(0, start);
        json.remove_prefix(start + quoted.size());
        // A colon right after the closing quote marks a key. Strings are skipped whole, so a colon
        // inside a value doesn't count.
        result += json.starts_with(':') ? RewriteKey(quoted, replace) : std::string(quoted);
    }
    return result.append(json);
}

std::string ApplyPolicy(std::string json, FieldNamingPolicy policy)
{
    switch (policy)
    {
    case FieldNamingPolicy::SNAKE_TO_CAMEL: return SnakeToCamel(json);
    case FieldNamingPolicy::CAMEL_TO_SNAKE_LOWER: return CamelToSnakeLower(json);
    case FieldNamingPolicy::CAMEL_TO_SNAKE_UPPER: return CamelToSnakeUpper(json);
    default: return json;
    }
}

} // namespace

std::string ParseTabDelimited(std::string_view text)
{
    const std::vector<Cells> rows = SplitIntoRows(text);
    // The index of the header row. With no line below it, the loop doesn't run and the result is
    // [].
    const std::size_t header = !rows.empty() && IsTypeRow(rows.front()) ? 1 : 0;
    std::vector<std::string> objects;
    for (std::size_t row = header + 1; row < rows.size(); ++row)
        objects.push_back(RowToJson(rows[header], rows[row]));
    return fmt::format("{}{}{}", ARRAY_START, fmt::join(objects, ","), ARRAY_END);
}

std::string SnakeToCamel(std::string_view value)
{
    return RewriteKeys(value, SnakeToCamelReplacer);
}

std::string CamelToSnakeLower(std::string_view value)
{
    return RewriteKeys(value, CamelToSnakeLowerReplacer);
}

std::string CamelToSnakeUpper(std::string_view value)
{
    return RewriteKeys(value, CamelToSnakeUpperReplacer);
}

bool ReadEnvelope(std::string_view source, ParseType parseType, FieldNamingPolicy fieldNamingPolicy,
                  const FunctionRef<void(const DataNode&)>& read)
{
    std::string json = ApplyPolicy(
        parseType == ParseType::TAB_DELIMITED ? ParseTabDelimited(source) : std::string(source), fieldNamingPolicy);
    // The brackets must be the very first and last characters, with no white space outside them.
    const bool isBareArray = json.starts_with(ARRAY_START) && json.ends_with(ARRAY_END);
    if (isBareArray)
        json = fmt::format("{}{}{}", TO_ITEMS_TEMPLATE_OPEN, json, TO_ITEMS_TEMPLATE_CLOSE);
    try
    {
        read(DataNode::Parse(json, "table text"));
        return true;
    }
    catch (const DataError& error)
    {
        if (!isBareArray)
            throw;
        Log::Error("Exception : {}\n  at {}\n{}", error.what(), __PRETTY_FUNCTION__, json);
        // The reader may have stored some records before the failure. FromJson discards them when
        // it gets false.
        return false;
    }
}

} // namespace OrvaneBase::JsonHelper
