#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 texts.
namespace OrvaneBase::StringExtention
{

inline constexpr std::string_view specialChars = R"(~!@#$%^&*()=+|\/:;?"<>')";

/// Puts a backslash before each double quote, backslash and slash. Control characters stay as they are.
std::string EscapeStringValue(std::string_view value);

// Lists are separated by "|", and the text "N/A" stands for none at all. Numbers are read in the current culture: a
// piece that is no number throws std::invalid_argument, and one that is too large std::out_of_range.

std::optional<std::vector<int>> GetArrayInt(std::string_view datas);
std::optional<std::vector<float>> GetArrayFloat(std::string_view datas);
std::optional<std::vector<std::string>> GetArrayString(std::string_view datas);
std::optional<std::string> GetString(std::optional<std::string_view> data);

/// Whether the text holds one of `specialChars`.
bool CheckingSpecialText(std::string_view value);
/// A name, "@", and a domain or a four-part address; one line feed may follow. Takes time linear in the length.
bool IsEmailFormat(std::string_view value);

/// Removes emoji with their joiners and variation selectors. Digits, and signs such as ©, stay.
std::string DeleteEmoji(std::string_view value);
/// Removes the characters beyond the basic plane unless `useSurrogate`, and the symbols within it unless `useSymbol`.
std::string FilterEmojiNSymbol(std::string_view source, bool useSurrogate = false, bool useSymbol = false);

/// The pieces between the separators, empty ones included.
template <class Char>
std::vector<std::basic_string_view<Char>> Split(std::basic_string_view<Char> text, Char separator)
{
    std::vector<std::basic_string_view<Char>> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator))
    {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

} // namespace OrvaneBase::StringExtention
