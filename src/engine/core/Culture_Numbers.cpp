/*
 * Writes and reads numbers with the symbols that Culture loaded. Writing turns the format into a
 * Layout and the value into decimal Digits, rounds those, and then emits them from the highest
 * power of ten to the lowest. Reading goes the other way: it strips white space and the sign,
 * replaces the culture's symbols by the C form, and leaves the conversion to std::from_chars.
 */
#include "engine/core/Culture.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine
{
namespace
{

// More than a double's shortest digits ever need, which is 324 at the smallest values, so rounding
// to it changes nothing.
constexpr int AnyDecimals = 400;

struct Layout
{
    int LeastWholeDigits = 1;
    int LeastDecimals = 0;
    int MostDecimals = AnyDecimals;
    bool IsGrouped = false;
};

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

// "#,##0.##" gives one whole digit at least, no decimals at least, two at most, and groups.
Layout ReadPicture(std::string_view picture)
{
    assert(picture.find_first_not_of("#0,.") == picture.npos && "unknown number format");
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // Without a '.' the start is capped at the end of the picture, since substr() throws beyond
    // it.
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    const auto zeros = [](std::string_view digits) { return static_cast<int>(std::ranges::count(digits, '0')); };
    return {zeros(whole), zeros(decimals), static_cast<int>(decimals.size()), whole.find(',') != whole.npos};
}

Layout ReadFormat(std::string_view format)
{
    if (format.empty())
        return {};
    int count = 0;
    // A letter without a number leaves count at 0, so "N" means no decimals.
    std::from_chars(format.data() + 1, format.data() + format.size(), count);
    if (format[0] == 'N' || format[0] == 'F')
        return {1, count, count, format[0] == 'N'};
    if (format[0] == 'D')
        return {std::max(count, 1), 0, 0, false};
    return ReadPicture(format);
}

/// The size of a finite number as its shortest decimal digits. Rounding these, and not the binary value, makes 1.15
/// round as it reads.
class Digits
{
public:
    template <class Number>
    explicit Digits(Number value)
    {
        // Room for the longest long long, 20 characters, and the longest shortest-form double, 24.
        // The zero fill also ends the text for atoi().
        std::array<char, 32> buffer{};
        const char* end = nullptr;
        if constexpr (std::integral<Number>)
            end = std::to_chars(buffer.begin(), buffer.end(), value).ptr;
        else
            end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific).ptr;

        const std::string_view text(buffer.data(), end);
        const std::string_view mantissa = text.substr(0, text.find('e'));
        count_ = static_cast<int>(std::ranges::copy_if(mantissa, digits_.begin(), IsDigit).out - digits_.begin());
        // 1234.5 arrives as "1.2345e+03": digits 12345, and 3 + 1 = 4 of them whole. 0.05 arrives
        // as "5e-02", which gives -1. An integer has no exponent, so all its digits are whole.
        wholeCount_ = mantissa.size() == text.size() ? count_ : std::atoi(buffer.data() + mantissa.size() + 1) + 1;
        DropTrailingZeros();
    }

    // 1.15 to one decimal keeps 1 + 1 = 2 of the digits 115; the next is a 5, so 11 becomes 12,
    // which reads 1.2.
    void RoundTo(int decimals)
    {
        const int kept = wholeCount_ + decimals;
        if (kept >= count_)
            return;
        // With kept below 0 the number is under a tenth of the last place and can't round up, and
        // there is no digit to look at. With kept at 0 the first digit decides: 0.5 becomes 1.
        const bool goesUp = kept >= 0 && digits_[kept] >= '5';
        count_ = std::max(kept, 0);
        if (goesUp)
            AddOneToLast();
        DropTrailingZeros();
    }

    bool IsZero() const { return count_ == 0; }
    int WholeCount() const { return IsZero() ? 0 : std::max(wholeCount_, 0); }
    int DecimalCount() const { return IsZero() ? 0 : std::max(count_ - wholeCount_, 0); }

    /// The digit that is worth 10 to this power.
    char At(int power) const
    {
        // In 1234.5 power 3 is index 0 and power -1 is index 4. Places outside the stored digits
        // read as '0', which is what lets trailing zeros be dropped.
        const int index = wholeCount_ - 1 - power;
        return index >= 0 && index < count_ ? digits_[index] : '0';
    }

private:
    void AddOneToLast()
    {
        // Nines that carry are dropped, as they would turn into zeros. If none are left, as with
        // 9.9 from 9.99, a new digit goes in front with one more whole place, giving 10.
        while (count_ > 0 && digits_[count_ - 1] == '9')
            --count_;
        if (count_ == 0)
        {
            digits_[count_++] = '0';
            ++wholeCount_;
        }
        ++digits_[count_ - 1];
    }

    void DropTrailingZeros()
    {
        while (count_ > 0 && digits_[count_ - 1] == '0')
            --count_;
    }

    std::array<char, 32> digits_{};
    int count_ = 0;
    /// Digits before the decimal sign; negative when zeros follow it.
    int wholeCount_ = 0;
};

bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    // An empty symbol would match everywhere, so it counts as absent.
    const bool isThere = !prefix.empty() && text.starts_with(prefix);
    if (isThere)
        text.remove_prefix(prefix.size());
    return isThere;
}

/// Reads a whole text in the C form.
template <class Number>
std::optional<Number> ReadPlain(std::string_view text)
{
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument || end != text.data() + text.size())
        return std::nullopt;
    // std::from_chars calls numbers too near zero out of range as well. "1e-999" returns the
    // untouched 0, while "1e999" throws.
    const bool isTiny = text.find("e-") != text.npos || text.find("E-") != text.npos;
    if (error == std::errc::result_out_of_range && !isTiny)
        throw std::out_of_range("the number " + std::string(text) + " is out of range");
    return value;
}

} // namespace

template <class Number>
std::string Culture::FormatNumber(Number value, std::string_view format) const
{
    // NaN and infinity have to leave before Digits, which would find no digits in them and show
    // zero.
    if (std::isnan(value))
        return symbols_.NotANumber;
    if (std::isinf(value))
        return value < 0 ? symbols_.Minus + symbols_.Infinity : symbols_.Infinity;

    const Layout layout = ReadFormat(format);
    Digits digits(value);
    digits.RoundTo(layout.MostDecimals);

    std::string text;
    // Tested after rounding, so that -0.04 under "F1" reads "0.0" and not "-0.0".
    if (value < 0 && !digits.IsZero())
        text += symbols_.Minus;
    // 7 under "D3" starts at power 2 and reads "007".
    for (int power = std::max(digits.WholeCount(), layout.LeastWholeDigits) - 1; power >= 0; --power)
    {
        text += digits.At(power);
        if (layout.IsGrouped && EndsGroup(power))
            text += symbols_.Group;
    }
    const int decimals = std::max(digits.DecimalCount(), layout.LeastDecimals);
    if (decimals > 0)
        text += symbols_.Decimal;
    for (int power = -1; power >= -decimals; --power)
        text += digits.At(power);
    return text;
}

// Format() in the header needs these, as the template's body is only here. float has its own so
// that 0.1f is written from its own shortest digits, as 0.1.
template std::string Culture::FormatNumber(long long, std::string_view) const;
template std::string Culture::FormatNumber(float, std::string_view) const;
template std::string Culture::FormatNumber(double, std::string_view) const;

bool Culture::EndsGroup(int digitsToCome) const
{
    // With sizes 3 and 2 a separator follows when 3, 5 or 7 digits are to come. Testing GroupSize
    // first avoids dividing by zero where a culture has no groups.
    const int beyondFirst = digitsToCome - symbols_.FirstGroupSize;
    return symbols_.GroupSize > 0 && beyondFirst >= 0 && beyondFirst % symbols_.GroupSize == 0;
}

// Takes one sign at most. The plain hyphen counts beside the culture's own minus, which may be
// another character.
bool Culture::TakeSign(std::string_view& text) const
{
    return !TakePrefix(text, "+") && (TakePrefix(text, symbols_.Minus) || TakePrefix(text, "-"));
}

std::optional<int> Culture::ParseInt(std::string_view text) const
{
    text = Trimmed(text);
    const bool isNegative = TakeSign(text);
    if (!std::ranges::all_of(text, IsDigit))
        return std::nullopt;
    // The sign goes back on before converting, because the lowest int has no positive counterpart.
    // Empty text passes the digit test and is refused here.
    return ReadPlain<int>((isNegative ? "-" : "") + std::string(text));
}

std::optional<double> Culture::ParseDouble(std::string_view text) const
{
    text = Trimmed(text);
    if (text == symbols_.NotANumber)
        return std::numeric_limits<double>::quiet_NaN();
    const double sign = TakeSign(text) ? -1 : 1;
    if (text == symbols_.Infinity)
        return sign * std::numeric_limits<double>::infinity();

    // Bring the whole digits and the decimal sign into the C form; what follows them is in it already.
    std::string plain;
    while (!text.empty() && IsDigit(text.front()))
    {
        plain += text.front();
        text.remove_prefix(1);
        // Group signs are dropped after any digit without regard to group size: "1,234.5" leaves
        // "1234" in plain.
        TakePrefix(text, symbols_.Group);
    }
    // Text with neither digits nor a decimal sign is refused, which also keeps out the "inf" and
    // "nan" that std::from_chars would take. So is a '.' that isn't this culture's decimal sign,
    // as it would be read as one.
    if (TakePrefix(text, symbols_.Decimal))
        plain += '.';
    else if (plain.empty() || text.starts_with('.'))
        return std::nullopt;

    const std::optional<double> size = ReadPlain<double>(plain.append(text));
    return size ? std::optional(sign * *size) : std::nullopt;
}

} // namespace engine
