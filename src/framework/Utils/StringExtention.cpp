/*
 * Turns separated lists into vectors, checks e-mail addresses and strips emoji or symbols from
 * UTF-8 text. Work that must see whole characters decodes the text to UTF-32 first, and the two
 * filters encode what is left; escaping and the search for special characters stay on bytes. The
 * list getters share one template and differ only in the converter that they pass. The e-mail
 * check splits one decoded string into ever smaller views and hands them to the predicates. No
 * function keeps state of its own, but numbers are read by the current culture.
 */
#include "framework/Utils/StringExtention.h"

#include "engine/core/Culture.h"

#include <fmt/core.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace OrvaneBase::StringExtention
{
namespace
{

using CodePoints = std::u32string_view;

constexpr std::string_view MissingMarker = "N/A";
constexpr char ListSeparator = '|';

constexpr char32_t EmojiSelector = 0xFE0F;
constexpr char32_t Keycap = 0x20E3;

std::u32string Decode(std::string_view text)
{
    // ICU replaces ill-formed bytes with U+FFFD, so decoding and encoding again need not return
    // the same bytes.
    const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    std::u32string characters;
    // Steps by code point, not by UTF-16 unit: U+1F600 fills two units but adds one character.
    for (int at = 0; at < units.length(); at = units.moveIndex32(at, 1))
        characters += static_cast<char32_t>(units.char32At(at));
    return characters;
}

std::string Encode(CodePoints characters)
{
    icu::UnicodeString units;
    for (const char32_t character : characters)
        units.append(static_cast<UChar32>(character));
    std::string text;
    return units.toUTF8String(text);
}

bool IsInCategories(char32_t character, std::uint32_t mask)
{
    // The macro gives a mask with the one bit of the character's category, so a single test covers
    // several categories.
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & mask) != 0;
}

bool Has(char32_t character, UProperty property)
{
    return u_hasBinaryProperty(static_cast<UChar32>(character), property);
}

// Lists

template <class T, class Convert>
std::optional<std::vector<T>> GetArray(std::string_view datas, Convert convert)
{
    // Only the whole text counts as the marker. In "N/A|b" it is an ordinary piece, and the string
    // list holds "N/A" and "b".
    if (datas == MissingMarker)
        return std::nullopt;
    std::vector<T> values;
    for (const std::string_view piece : Split(datas, ListSeparator))
        values.push_back(convert(piece));
    return values;
}

template <class Number>
Number Required(std::optional<Number> number, std::string_view piece)
{
    if (!number)
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", piece));
    return *number;
}

int ToInt(std::string_view piece)
{
    return Required(engine::Culture::Get().ParseInt(piece), piece);
}

float ToFloat(std::string_view piece)
{
    const double exact = Required(engine::Culture::Get().ParseDouble(piece), piece);
    const auto number = static_cast<float>(exact);
    // Parsing as a double first lets a number too large for a float be told apart: 1e39 is finite
    // as a double but infinite as a float, and throws. A value that was already infinite is not
    // refused here.
    if (std::isinf(number) && !std::isinf(exact))
        throw std::out_of_range(fmt::format("the number {} is out of range", piece));
    return number;
}

// E-mail addresses

bool IsAsciiLetter(char32_t character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsWordCharacter(char32_t character)
{
    // Letters and decimal digits of any script pass, but only within the basic plane. Combining
    // marks are in neither category, so an accent written as its own character fails.
    return character == '_' || character == '-' ||
           (U_IS_BMP(character) && IsInCategories(character, U_GC_L_MASK | U_GC_ND_MASK));
}

bool IsWord(CodePoints run)
{
    return !run.empty() && std::ranges::all_of(run, IsWordCharacter);
}

bool IsMailboxName(CodePoints name)
{
    // A name of one character must be an ASCII letter, so "7" fails while "77" passes. An empty
    // name splits into one empty piece, which IsWord refuses, as it does the gap in "a..b".
    return name.size() == 1 ? IsAsciiLetter(name[0]) : std::ranges::all_of(Split(name, U'.'), IsWord);
}

bool IsAddressNumber(CodePoints digits)
{
    constexpr CodePoints Highest = U"255";
    // With equal lengths, comparing text gives the numeric order: "249" passes and "256" fails.
    // Shorter runs of digits cannot exceed 99. Leading zeros are accepted.
    return !digits.empty() && digits.find_first_not_of(U"0123456789") == digits.npos &&
           (digits.size() < Highest.size() || (digits.size() == Highest.size() && digits <= Highest));
}

bool IsDomainLabel(CodePoints label)
{
    return label.size() >= 2 && IsAsciiLetter(label[0]) && IsWord(label);
}

bool IsTopLevel(CodePoints label)
{
    return label.size() >= 2 && label.size() <= 4 && std::ranges::all_of(label, IsAsciiLetter);
}

bool IsHost(CodePoints host)
{
    const std::vector<CodePoints> labels = Split(host, U'.');
    if (labels.size() == 4 && std::ranges::all_of(labels, IsAddressNumber))
        return true;
    // Reached also by four labels that are not all address numbers, such as "mail.eu.example.com".
    // The last label must pass both tests, which leaves it two to four ASCII letters.
    return labels.size() >= 2 && std::ranges::all_of(labels, IsDomainLabel) && IsTopLevel(labels.back());
}

// Emoji

bool IsEmoji(char32_t character, char32_t next)
{
    // Before this block come the digits, arrows and signs that read as text unless a selector says otherwise.
    constexpr char32_t FirstPicture = 0x2300;
    return (character >= FirstPicture && Has(character, UCHAR_EMOJI)) ||
           (next == EmojiSelector && Has(character, UCHAR_EXTENDED_PICTOGRAPHIC));
}

/// Joiners, selectors and the tags of regional flags. Some scripts need the first two, so alone they stay.
bool ExtendsEmoji(char32_t character)
{
    // The digits, "#" and "*" are emoji components too, because of keycaps. The lower limit keeps
    // the 1 in a text where it follows an emoji.
    return character > 0x7F && (Has(character, UCHAR_EMOJI_COMPONENT) || Has(character, UCHAR_VARIATION_SELECTOR));
}

} // namespace

std::string EscapeStringValue(std::string_view value)
{
    std::string escaped;
    escaped.reserve(value.size());
    for (const char character : value)
    {
        // Comparing bytes is enough, as every byte of a multi-byte UTF-8 character is above 0x7F.
        if (character == '"' || character == '\\' || character == '/')
            escaped += '\\';
        escaped += character;
    }
    return escaped;
}

std::optional<std::vector<int>> GetArrayInt(std::string_view datas)
{
    return GetArray<int>(datas, ToInt);
}

std::optional<std::vector<float>> GetArrayFloat(std::string_view datas)
{
    return GetArray<float>(datas, ToFloat);
}

std::optional<std::vector<std::string>> GetArrayString(std::string_view datas)
{
    return GetArray<std::string>(datas, [](std::string_view piece) { return std::string(piece); });
}

std::optional<std::string> GetString(std::optional<std::string_view> data)
{
    // An absent value never equals the marker, and the conversion then passes it on as absent.
    return data == MissingMarker ? std::nullopt : std::optional<std::string>(data);
}

bool CheckingSpecialText(std::string_view value)
{
    return value.find_first_of(specialChars) != value.npos;
}

bool IsEmailFormat(std::string_view value)
{
    if (value.ends_with('\n'))
        value.remove_suffix(1);
    const std::u32string characters = Decode(value);
    // The pieces are views into `characters`, which must outlive them. A second "@" makes a third
    // piece, and the size test refuses it.
    const std::vector<CodePoints> halves = Split(CodePoints(characters), U'@');
    return halves.size() == 2 && IsMailboxName(halves[0]) && IsHost(halves[1]);
}

std::string DeleteEmoji(std::string_view value)
{
    const std::u32string characters = Decode(value);
    std::u32string kept;
    bool isInEmoji = false;
    for (std::size_t i = 0; i < characters.size(); ++i)
    {
        const char32_t character = characters[i];
        // At the last character, i + 1 equals the size, where a string yields a null character, so
        // no selector is seen. The flag carries a removal on through joiners and selectors until a
        // character that is neither emoji nor extension.
        isInEmoji = IsEmoji(character, characters[i + 1]) || (isInEmoji && ExtendsEmoji(character));
        // The emoji selector and the keycap go even outside an emoji: the digit 1 followed by both
        // leaves a plain "1".
        if (!isInEmoji && character != EmojiSelector && character != Keycap)
            kept += character;
    }
    return Encode(kept);
}

std::string FilterEmojiNSymbol(std::string_view source, bool useSurrogate, bool useSymbol)
{
    std::u32string characters = Decode(source);
    std::erase_if(characters, [=](char32_t character) {
        // Symbols include ASCII ones, so "a+b" becomes "ab" by default. Beyond the basic plane
        // everything goes, rare ideographs as well as emoji.
        return U_IS_BMP(character) ? !useSymbol && IsInCategories(character, U_GC_S_MASK) : !useSurrogate;
    });
    return Encode(characters);
}

} // namespace OrvaneBase::StringExtention
