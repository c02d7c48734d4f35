/*
 * Uses ICU to resolve the locale name, read number symbols, change letter case, and write and read
 * dates. The constructor resolves the name first, and the symbols, the case rules and the date
 * formats are all looked up by that result, so name_ has to stay declared before symbols_. Text
 * crosses into ICU as UTF-16 and comes back as UTF-8.
 */
#include "engine/core/Culture.h"

#include <unicode/decimfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <stdexcept>

namespace engine
{
namespace
{

using Milliseconds = std::chrono::duration<double, std::milli>;

std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string bytes;
    return text.toUTF8String(bytes);
}

void Require(UErrorCode status, const std::string& name)
{
    if (U_FAILURE(status))
        throw std::runtime_error("no formats for the culture " + name + ": " + u_errorName(status));
}

// Returns the base name, which has no "@" keywords, because WithLatinDigits() appends its own.
// "en_US_POSIX" is caught by its variant and becomes "en_US".
std::string ResolveName(const std::string& name)
{
    const icu::Locale locale = name.empty() ? icu::Locale::getDefault() : icu::Locale::createCanonical(name.c_str());
    const std::string_view language = locale.getLanguage();
    const bool isPlain =
        language.empty() || language == "c" || language == "posix" || std::string_view(locale.getVariant()) == "POSIX";
    return isPlain ? "en_US" : locale.getBaseName();
}

// Turns "ar_EG" into "ar_EG@numbers=latn". Without the keyword some locales would write their own
// digits, which the number parsing doesn't take.
icu::Locale WithLatinDigits(const std::string& name)
{
    return {(name + "@numbers=latn").c_str()};
}

std::unique_ptr<icu::DateFormat> MakeDateFormat(const std::string& name, icu::DateFormat::EStyle timeStyle)
{
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, timeStyle, WithLatinDigits(name)));
    // ICU reports failure here only by a null pointer, so a status is chosen to make Require()
    // throw before the pointer is followed.
    Require(format ? U_ZERO_ERROR : U_MISSING_RESOURCE_ERROR, name);
    // The short styles cut the year to two digits, which can't be read back for certain.
    auto& simple = dynamic_cast<icu::SimpleDateFormat&>(*format);
    icu::UnicodeString pattern;
    // "M/d/yy" becomes "M/d/y", which writes 2026 in full.
    simple.applyPattern(simple.toPattern(pattern).findAndReplace(u"yy", u"y"));
    // A strict calendar refuses February 30 instead of rolling it over into March.
    simple.setLenient(false);
    return format;
}

std::string Write(const icu::DateFormat& format, DateTime time)
{
    icu::UnicodeString text;
    return ToUtf8(format.format(Milliseconds(time.time_since_epoch()).count(), text));
}

} // namespace

struct Culture::DateFormats
{
    std::unique_ptr<icu::DateFormat> Date, DateAndTime;
};

Culture::Culture(const std::string& name) : name_(ResolveName(name)), symbols_(LoadNumberSymbols(name_)) {}

Culture::~Culture() = default;

Culture::NumberSymbols Culture::LoadNumberSymbols(const std::string& name)
{
    using Symbols = icu::DecimalFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> made(icu::NumberFormat::createInstance(WithLatinDigits(name), status));
    // Has to come before the cast, which follows the pointer.
    Require(status, name);
    const auto& format = dynamic_cast<const icu::DecimalFormat&>(*made);
    const auto symbol = [&](auto which) { return ToUtf8(format.getDecimalFormatSymbols()->getSymbol(which)); };
    const int firstGroup = format.getGroupingSize();
    // Indian English has 3 and then 2, as in 12,34,567. A locale that sets no second size repeats
    // the first.
    const int laterGroups = format.getSecondaryGroupingSize();
    return {symbol(Symbols::kDecimalSeparatorSymbol),
            symbol(Symbols::kGroupingSeparatorSymbol),
            symbol(Symbols::kMinusSignSymbol),
            symbol(Symbols::kInfinitySymbol),
            symbol(Symbols::kNaNSymbol),
            firstGroup,
            laterGroups > 0 ? laterGroups : firstGroup};
}

// The result can differ in length from the text: a German "ß" becomes "SS".
std::string Culture::ToUpper(std::string_view text) const
{
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(name_.c_str()));
}

std::string Culture::ToLower(std::string_view text) const
{
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(name_.c_str()));
}

std::string Culture::ShortDateText(DateTime time) const
{
    return Write(*Dates().Date, time);
}

std::string Culture::DateTimeText(DateTime time) const
{
    return Write(*Dates().DateAndTime, time);
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text) const
{
    const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    icu::ParsePosition position;
    // A failed parse returns 0, which is also a valid time (the start of 1970), so only the
    // position tells the two apart.
    const Milliseconds sinceEpoch(Dates().DateAndTime->parse(units, position));
    // Both sides count UTF-16 units. Text left over after the date makes the whole parse fail.
    const bool isWhole = position.getIndex() > 0 && position.getIndex() == units.length();
    // ICU's double reaches much further than the clock's integer, so the range is checked before
    // the conversion could overflow.
    if (!isWhole || std::chrono::abs(sinceEpoch) >= DateTime::duration::max())
        return std::nullopt;
    return DateTime(std::chrono::round<std::chrono::seconds>(sinceEpoch));
}

// If a format can't be made, the exception leaves dates_ null and the next call tries again.
const Culture::DateFormats& Culture::Dates() const
{
    if (!dates_)
        dates_ = std::make_unique<DateFormats>(DateFormats{MakeDateFormat(name_, icu::DateFormat::kNone),
                                                           MakeDateFormat(name_, icu::DateFormat::kMedium)});
    return *dates_;
}

std::string ToUpperInvariant(std::string_view text)
{
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLowerInvariant(std::string_view text)
{
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()));
}

// The result is a view into the caller's bytes. For " 7 " first becomes 1 and end 2, which leaves
// "7"; for nothing but white space both stay at the length, which leaves an empty view.
std::string_view Trimmed(std::string_view text)
{
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t first = length;
    std::int32_t end = length;
    for (std::int32_t at = 0; at < length;)
    {
        const std::int32_t start = at;
        UChar32 character = 0;
        // Moves `at` past the whole character, hence the copy in start. Malformed bytes give a
        // negative value, which is no white space, so they are kept.
        U8_NEXT(text, at, length, character);
        if (u_isUWhiteSpace(character))
            continue;
        first = std::min(first, start);
        end = at;
    }
    return text.substr(first, end - first);
}

} // namespace engine
