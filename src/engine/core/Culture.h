#pragma once

#include "engine/core/Ambient.h"

#include <chrono>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

using DateTime = std::chrono::system_clock::time_point;

/// How the player's language and region write numbers, dates and letter case. Texts are UTF-8; digits are always 0
/// to 9.
class Culture : public Ambient<Culture>
{
public:
    /// A locale name such as "de_DE", or empty for the device's. The C and POSIX locales read as "en_US".
    explicit Culture(const std::string& name = {});
    ~Culture();

    const std::string& Name() const { return name_; }

    /// Writes a number, halves rounding away from zero. A result of up to 15 bytes allocates nothing.
    ///
    ///     ""          as many digits as tell it from its neighbours    1234.5
    ///     "N1"        grouped, with that many decimals                 1,234.5
    ///     "F2"        that many decimals                               1234.50
    ///     "D3"        whole, with at least that many digits            007
    ///     "#,##0.##"  a picture: 0 is a digit that always shows, # one that may, and a comma asks for groups
    template <class Number>
    requires std::is_arithmetic_v<Number> std::string Format(Number value, std::string_view format = {})
    const
    {
        if constexpr (std::integral<Number>)
            return FormatNumber(static_cast<long long>(value), format);
        else
            return FormatNumber(value, format);
    }

    /// Takes a sign and white space around the digits. Throws std::out_of_range for a number beyond an int.
    std::optional<int> ParseInt(std::string_view text) const;
    /// Also takes groups, decimals, an exponent and the symbols for infinity and not-a-number. Throws
    /// std::out_of_range for a number beyond a double.
    std::optional<double> ParseDouble(std::string_view text) const;

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    // Dates are written and read in the device's time zone.

    /// "12/31/2026".
    std::string ShortDateText(DateTime time) const;
    /// "12/31/2026, 11:59:30 PM".
    std::string DateTimeText(DateTime time) const;
    /// Reads back what DateTimeText writes.
    std::optional<DateTime> ParseDateTime(std::string_view text) const;

private:
    struct NumberSymbols
    {
        std::string Decimal, Group, Minus, Infinity, NotANumber;
        /// Digits in the group next to the decimal sign, and in each further one.
        int FirstGroupSize = 3, GroupSize = 3;
    };
    struct DateFormats;

    static NumberSymbols LoadNumberSymbols(const std::string& name);
    template <class Number>
    std::string FormatNumber(Number value, std::string_view format) const;
    bool EndsGroup(int digitsToCome) const;
    /// Takes a leading sign off `text`; true for a minus.
    bool TakeSign(std::string_view& text) const;
    /// Made on first use: they cost more than everything else here.
    const DateFormats& Dates() const;

    std::string name_;
    NumberSymbols symbols_;
    mutable std::unique_ptr<DateFormats> dates_;
};

/// `text` without the Unicode white space at its ends.
std::string_view Trimmed(std::string_view text);

// Letter case by Unicode's own rules, the same under every culture: for names that code matches, such as keys. Under
// a Turkish culture, Culture::ToUpper() would make "id" into "İD", which matches no field.

std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

} // namespace engine
