/*
 * Holds Culture to the way a region writes and reads numbers and dates, mostly by tables run
 * through an American and a German culture side by side. Formatting and parsing mirror each other,
 * but parsing has two ways to fail: text that does not fit gives an empty result, while an integer
 * too large for its type throws.
 */
#include "engine/core/Culture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using namespace engine;
using namespace std::chrono_literals;

TEST(Culture, WritesNumbersInEachFormat)
{
    struct Case
    {
        double Value;
        const char *Format, *English, *German;
    };
    // Halves round away from zero, and by the decimal digits: 1.15 is stored slightly below its
    // value and still gives 1.2. A result of zero drops its minus sign, as -0.4 does. D pads the
    // digits without counting the sign, # leaves out a trailing zero, and an empty format writes
    // all digits ungrouped.
    const Case cases[] = {
        {1234567, "N0", "1,234,567", "1.234.567"},
        {999.5, "N0", "1,000", "1.000"},
        {2.5, "N0", "3", "3"},
        {0.5, "N0", "1", "1"},
        {-0.4, "N0", "0", "0"},
        {-5, "N1", "-5.0", "-5,0"},
        {999.999, "F1", "1000.0", "1000,0"},
        {1.15, "F1", "1.2", "1,2"},
        {0.004, "F1", "0.0", "0,0"},
        {0.05, "F1", "0.1", "0,1"},
        {5, "D2", "05", "05"},
        {100, "D2", "100", "100"},
        {-7, "D3", "-007", "-007"},
        {0.5, "0.##", "0.5", "0,5"},
        {12.999, "0.##", "13", "13"},
        {1234.5, "#,##0.##", "1,234.5", "1.234,5"},
        {0, "#,##0.##", "0", "0"},
        {-1234.0625, "", "-1234.0625", "-1234,0625"},
        {1e12, "", "1000000000000", "1000000000000"},
        {-HUGE_VAL, "N0", "-∞", "-∞"},
        {std::nan(""), "F1", "NaN", "NaN"},
    };
    const Culture english("en_US");
    const Culture german("de_DE");
    for (const Case& c : cases)
    {
        EXPECT_EQ(english.Format(c.Value, c.Format), c.English) << c.Format;
        EXPECT_EQ(german.Format(c.Value, c.Format), c.German) << c.Format;
    }
    // Widened to a double first, the float would show digits such as 0.10000000149.
    EXPECT_EQ(english.Format(0.1f), "0.1");
    // The magnitude does not fit an int, so the sign cannot simply be flipped before writing.
    EXPECT_EQ(english.Format(std::numeric_limits<int>::min(), "N0"), "-2,147,483,648");
}

TEST(Culture, FollowsTheRegionButKeepsItsDigits)
{
    // C and POSIX group as English does, and a suffix such as .UTF-8 changes nothing. India groups
    // by two after the first three digits, and Egypt keeps 0 to 9 here.
    const std::pair<const char*, const char*> cases[] = {
        {"C", "12,345,678"},           {"POSIX", "12,345,678"},  {"C.UTF-8", "12,345,678"},
        {"de_DE.UTF-8", "12.345.678"}, {"en_IN", "1,23,45,678"}, {"ar_EG", "12,345,678"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(Culture(name).Format(12345678, "N0"), expected) << name;
}

TEST(Culture, ReadsNumbersAsTheRegionWritesThem)
{
    struct Case
    {
        const char* Text;
        std::optional<double> English, German;
    };
    // The same text can be two numbers: 1.5E-1 is 0.15 in English, but in German the point only
    // groups, which makes it 15E-1 = 1.5. Groups need not hold three digits, so 2.50 reads as 250
    // there. Forms that C's strtod would take, such as 0x10 and inf, are refused.
    const Case cases[] = {
        {"1,000", 1000, 1},
        {"2.50", 2.5, 250},
        {" -1.234,5 ", {}, -1234.5},
        {"+1e3", 1000, 1000},
        {".5", 0.5, {}},
        {"1.5E-1", 0.15, 1.5},
        {"1e-999", 0, 0},
        {"-∞", -HUGE_VAL, -HUGE_VAL},
        {"", {}, {}},
        {"-", {}, {}},
        {"--1", {}, {}},
        {"1 2", {}, {}},
        {"12a", {}, {}},
        {"0x10", {}, {}},
        {"inf", {}, {}},
        {"1e", {}, {}},
    };
    const Culture english("en_US");
    const Culture german("de_DE");
    for (const Case& c : cases)
    {
        EXPECT_EQ(english.ParseDouble(c.Text), c.English) << c.Text;
        EXPECT_EQ(german.ParseDouble(c.Text), c.German) << c.Text;
    }
    EXPECT_EQ(english.ParseInt(" -2147483648\n"), std::numeric_limits<int>::min());
    // Unlike ParseDouble, whole numbers take no group separators, though blanks around them are
    // fine.
    EXPECT_EQ(english.ParseInt("1,000"), std::nullopt);
    // One more than the largest int.
    EXPECT_THROW((void)english.ParseInt("2147483648"), std::out_of_range);
}

TEST(Culture, ReadsBackItsOwnDatesOnly)
{
    // Noon on the 15th is in January 2071 in every time zone, and a year of two digits would read back as 1971.
    const DateTime time = std::chrono::sys_days(2071y / 1 / 15) + 12h + 34s;
    // The text must keep the seconds for the times to be equal. Thailand is a hard case, as its
    // customary calendar counts years from another era.
    for (const char* name : {"en_US", "de_DE", "ko_KR", "ar_EG", "th_TH"})
    {
        const Culture culture(name);
        EXPECT_EQ(culture.ParseDateTime(culture.DateTimeText(time)), time) << name;
    }

    const Culture english("en_US");
    const Culture german("de_DE");
    // Noon in UTC is already the 16th in zones twelve or more hours ahead, so either day is right.
    EXPECT_THAT(english.ShortDateText(time), testing::MatchesRegex("1/1[56]/2071"));
    EXPECT_THAT(german.ShortDateText(time), testing::MatchesRegex(R"(1[56]\.01\.2071)"));
    EXPECT_EQ(english.ParseDateTime(german.DateTimeText(time)), std::nullopt);
    EXPECT_EQ(english.ParseDateTime(""), std::nullopt);
    // A year this far off gives an empty result too, not an exception as with ParseInt.
    EXPECT_EQ(german.ParseDateTime("01.01.9999, 10:00:00"), std::nullopt);
}
