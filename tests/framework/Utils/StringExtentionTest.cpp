/*
 * Fixes the behaviour of helpers that escape, parse, check and strip text, using literal inputs
 * with their expected results. Number lists depend on the current culture, so that test constructs
 * its cultures itself. The email check is also compared with a regular expression over generated
 * addresses, and then given a very long one.
 */
#include "framework/Utils/StringExtention.h"

#include "engine/core/Culture.h"

#include <gmock/gmock.h>

#include <random>
#include <regex>

using namespace OrvaneBase::StringExtention;
using testing::ElementsAre;
using testing::Optional;

TEST(StringExtention, EscapesQuotesAndSlashesOnly)
{
    EXPECT_EQ(EscapeStringValue("a\"b\\c/d\né"), "a\\\"b\\\\c\\/d\né");
}

TEST(StringExtention, ReadsListsInTheCurrentCulture)
{
    const engine::Culture english("en_US");
    EXPECT_THAT(GetArrayInt("1| -2 |+3"), Optional(ElementsAre(1, -2, 3)));
    EXPECT_THAT(GetArrayFloat("1,500|2.5e1"), Optional(ElementsAre(1500, 25)));
    // Strings keep empty entries, even after a closing bar; in a number list an empty entry is an
    // error, as "1||2" shows below.
    EXPECT_THAT(GetArrayString("a||b|"), Optional(ElementsAre("a", "", "b", "")));
    EXPECT_THAT(GetArrayString(" N/A"), Optional(ElementsAre(" N/A")));
    // Only the exact text "N/A" gives no value. A leading space, lower case or a list around it
    // makes it ordinary text, which a number list refuses.
    EXPECT_FALSE(GetArrayInt("N/A") || GetArrayFloat("N/A") || GetArrayString("N/A") || GetString("N/A"));
    EXPECT_EQ(GetString("n/a"), "n/a");
    for (const char* bad : {"1||2", "n/a", "1|N/A", "1.5", ""})
        EXPECT_THROW(GetArrayInt(bad), std::invalid_argument) << bad;
    // Too large is told apart from malformed: an int ends at 2147483647 and a float near 3.4e38.
    EXPECT_THROW(GetArrayInt("3000000000"), std::out_of_range);
    EXPECT_THROW(GetArrayFloat("1e39"), std::out_of_range);

    const engine::Culture german("de_DE");
    EXPECT_THAT(GetArrayFloat("1,500|1.000"), Optional(ElementsAre(1.5f, 1000)));
}

TEST(StringExtention, FindsSpecialCharacters)
{
    for (const char* text : {"a@b", "say \"hi\"", "a\\b", "it's"})
        EXPECT_TRUE(CheckingSpecialText(text)) << text;
    EXPECT_FALSE(CheckingSpecialText("é a-b_c.d, [1] {2} `"));
}

TEST(StringExtention, KnowsAnEmailAddress)
{
    for (const char* text : {"a@ex.com", "10@255.249.099.0", "1.2@a-b.c_d.info", "한글@ex.kr", "ab@ex.com\n"})
        EXPECT_TRUE(IsEmailFormat(text)) << text;
    for (const char* text : {"", "1@ex.com", "é@ex.com", "ab@e.com", "ab@ex.hello", "ab@1.2.3.256", "ab@1.2.3.0001",
                             "ab@1x.com", "a..b@ex.com", "ab@ex.com\n\n", "ab@cd@ex.com"})
        EXPECT_FALSE(IsEmailFormat(text)) << text;
}

TEST(StringExtention, AcceptsTheAddressesThatThePatternDescribes)
{
    const std::string number = "([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])";
    const std::regex pattern(R"((([-\w]+\.)+[-\w]+|[a-zA-Z]|[-\w]{2,})@(()" + number + R"(\.){3})" + number +
                             R"(|([a-zA-Z]+[-\w]+\.)+[a-zA-Z]{2,4}))");
    const std::vector<std::string> pieces{"a", "ab", "ab", "com", "1", "255", "256", "07", "_", "-x", "", "!", "hello"};
    std::mt19937 generator(1);
    // Joins one to `most` pieces, as the remainder runs from 0 to most - 1. A numeric host needs
    // four.
    const auto dotted = [&](unsigned most) {
        std::string text = pieces[generator() % pieces.size()];
        for (auto more = generator() % most; more > 0; --more)
            text += "." + pieces[generator() % pieces.size()];
        return text;
    };

    int accepted = 0;
    for (int i = 0; i < 5000; ++i)
    {
        const std::string text = dotted(2) + "@" + dotted(4);
        ASSERT_EQ(IsEmailFormat(text), std::regex_match(text, pattern)) << text;
        accepted += IsEmailFormat(text);
    }
    // Guards against a run in which both sides agree merely by refusing everything.
    EXPECT_GT(accepted, 50);
}

TEST(StringExtention, RejectsALongNearMissWithoutBacktracking)
{
    // Grows to 180,000 characters of acceptable labels, so the verdict hangs on what is appended
    // last.
    std::string text = "ab@";
    for (int i = 0; i < 20000; ++i)
        text += "aaaaaaaa.";
    EXPECT_FALSE(IsEmailFormat(text + "!"));
    EXPECT_TRUE(IsEmailFormat(text + "com"));
}

TEST(StringExtention, DeletesEmojiAndLeavesText)
{
    // Joiners, selectors, skin tones and tags go with their emoji, but the digit before a keycap
    // mark stays, and so does a joiner inside Hindi text.
    const std::pair<const char*, const char*> cases[] = {
        {"hi😀 5#*", "hi 5#*"},
        {"a👨\u200D👩\u200D👧b👍🏽c🇰🇷", "abc"},
        {"❤\uFE0F☀\uFE0E↔\uFE0F1", "1"},
        {"7\uFE0F\u20E3", "7"},
        {"🏴\U000E0067\U000E0062\U000E007F!", "!"},
        {"© 한글 ἰ 𠀀 क्\u200Dष $+→", "© 한글 ἰ 𠀀 क्\u200Dष $+→"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DeleteEmoji(text), expected);
}

TEST(StringExtention, FiltersSymbolsAndSupplementaryCharactersApart)
{
    // The first flag spares supplementary characters such as 😀, the second spares symbols such as
    // + and ❤. The selector and the joiner stay in either case.
    const std::string text = "a😀+$^❤\uFE0F\u200Dé";
    EXPECT_EQ(FilterEmojiNSymbol(text), "a\uFE0F\u200Dé");
    EXPECT_EQ(FilterEmojiNSymbol(text, true), "a😀\uFE0F\u200Dé");
    EXPECT_EQ(FilterEmojiNSymbol(text, false, true), "a+$^❤\uFE0F\u200Dé");
    EXPECT_EQ(FilterEmojiNSymbol(text, true, true), text);
}
