/*
 * Writes text as JSON strings, indents JSON by parsing and dumping it, and reads booleans and
 * strings leniently. The overloads for those two types win over the header's template, so a
 * sheet's numbers fit such fields.
 */
#include "framework/Utils/JsonSerializer.h"

#include "framework/Utils/StringExtention.h"

#include <nlohmann/json.hpp>
#include <unicode/unistr.h>

using namespace engine;

namespace OrvaneBase::JsonSerializer
{

std::string Quote(std::string_view text)
{
    // The way through ICU replaces the bytes that are no UTF-8.
    std::string wellFormed;
    icu::UnicodeString::fromUTF8(text).toUTF8String(wellFormed);

    std::string quoted = "\"";
    for (const char character : StringExtention::EscapeStringValue(wellFormed))
    {
        if (const int code = static_cast<unsigned char>(character); code < ' ')
            quoted += fmt::format("\\u{:04x}", code);
        else
            quoted += character;
    }
    return quoted + '"';
}

std::string Indent(std::string_view json)
{
    constexpr int Step = 4;
    return Json::parse(json).dump(Step);
}

void Deserialize(const DataNode& node, bool& value)
{
    // Other values, such as 2, go to Read. Null leaves the field unchanged.
    if (node.Raw() == 0 || node.Raw() == 1)
        value = node.Raw() == 1;
    else if (!node.IsNull())
        Read(node, value);
}

void Deserialize(const DataNode& node, std::string& value)
{
    if (node.IsNumber())
        value = node.Raw().dump();
    else if (!node.IsNull())
        Read(node, value);
}

} // namespace OrvaneBase::JsonSerializer
