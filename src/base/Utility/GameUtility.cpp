/*
 * Writes numbers as short texts in the current culture, translates between currency codes and
 * symbols, and combines bit masks. The two currency functions share one search through ICU's
 * locales, and differ only in which field they match and which they return. The flag functions
 * fold a list of masks into a starting value.
 */
#include "base/Utility/GameUtility.h"

#include <fmt/core.h>
#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include <array>
#include <cmath>
#include <numeric>
#include <span>
#include <stdexcept>

using namespace engine;

namespace GameUtility
{
namespace
{

struct Abbreviation
{
    float Threshold;
    float Factor;
    char Letter;
};

// Largest first, because the first threshold reached wins. Each is ten times its unit, so 9999 is
// written out, while 12345 becomes 12.345 and then "12K". Negative numbers reach no threshold and
// get no letter.
constexpr std::array<Abbreviation, 3> Abbreviations{{{1e10f, 1e-9f, 'B'}, {1e7f, 1e-6f, 'M'}, {1e4f, 1e-3f, 'K'}}};

struct Currency
{
    icu::UnicodeString Code, Symbol;
};

/// None for a culture without a region, or whose region has no currency.
std::optional<Currency> CurrencyOf(const icu::Locale& culture)
{
    UErrorCode status = U_ZERO_ERROR;
    // Room for a three-letter code and its terminating zero.
    std::array<UChar, 4> code{};
    if (*culture.getCountry() == '\0' || ucurr_forLocale(culture.getName(), code.data(), code.size(), &status) == 0)
        return std::nullopt;
    int length = 0;
    const UChar* symbol = ucurr_getName(code.data(), culture.getName(), UCURR_SYMBOL_NAME, nullptr, &length, &status);
    // ICU functions do nothing once the status is a failure, so this one check covers both calls.
    return U_SUCCESS(status) ? std::optional(Currency{code.data(), {symbol, length}}) : std::nullopt;
}

// Scans the locales in ICU's order and stops at the first match, so a symbol shared by several
// currencies gives the code of whichever comes first.
std::string LookUpCurrency(std::string_view text, icu::UnicodeString Currency::*known,
                           icu::UnicodeString Currency::*wanted)
{
    std::string result;
    if (text.empty())
        return result;
    const icu::UnicodeString key = icu::UnicodeString::fromUTF8(text);
    int count = 0;
    const icu::Locale* cultures = icu::Locale::getAvailableLocales(count);
    for (const icu::Locale& culture : std::span(cultures, count))
    {
        const std::optional<Currency> currency = CurrencyOf(culture);
        // Case is ignored: "usd" finds "USD".
        if (currency && key.caseCompare(*currency.*known, U_FOLD_CASE_DEFAULT) == 0)
            return (*currency.*wanted).toUTF8String(result);
    }
    throw std::invalid_argument(fmt::format("no element: no region uses the currency \"{}\"", text));
}

} // namespace

std::string GetConvertNumber(float num)
{
    const float whole = std::floor(num);
    for (const Abbreviation& abbreviation : Abbreviations)
        if (whole >= abbreviation.Threshold)
            return Culture::Get().Format(std::floor(whole * abbreviation.Factor)) + abbreviation.Letter;
    return Culture::Get().Format(whole);
}

std::string GetRateFormat(float num, float multiplyNum)
{
    return Culture::Get().Format(num * multiplyNum, "0.##") + '%';
}

std::string GetIntFormat(float num)
{
    return Culture::Get().Format(FloorToInt(num));
}

std::string_view OrdinalSuffixOf(int i)
{
    constexpr std::array<std::string_view, 4> Suffixes{"th", "st", "nd", "rd"};
    // The tens digit decides first: 112 gives 12 / 10 = 1 and so "th", while 22 goes on to its
    // last digit and gets "nd". A negative remainder is out of range and also gets "th".
    const bool isTeen = i % 100 / 10 == 1;
    return isTeen || OutOfRange(i % 10, Suffixes) ? Suffixes[0] : Suffixes[i % 10];
}

std::string GetCurrencySymbol(std::string_view currency)
{
    return LookUpCurrency(currency, &Currency::Code, &Currency::Symbol);
}

std::string GetISOCurrencySymbol(std::string_view symbol)
{
    return LookUpCurrency(symbol, &Currency::Symbol, &Currency::Code);
}

int SetFlag(int srcFlag, const std::vector<int>& flags)
{
    // All bits of -1 are set, so adding to it would change nothing; starting from 0, the flags 1
    // and 4 give 5.
    return std::accumulate(flags.begin(), flags.end(), srcFlag == -1 ? 0 : srcFlag, AddBit);
}

int UnsetFlag(int srcFlag, const std::vector<int>& flags)
{
    // The flags are masks, not bit numbers: taking 1 and 4 from 7 leaves 2.
    return std::accumulate(flags.begin(), flags.end(), srcFlag, SubBit);
}

} // namespace GameUtility
