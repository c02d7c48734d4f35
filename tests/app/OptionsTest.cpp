/*
 * Checks that the command line is read into Options and that what can't be followed throws
 * UsageError.
 */
#include "app/Options.h"

#include <gmock/gmock.h>

namespace
{

using Arguments = std::vector<std::string_view>;

TEST(OptionsTest, ReadsEveryOption)
{
    const Options options = Options::Parse(Arguments{"--size", "720x1280", "--developer", "--data-dir", "my games"});
    EXPECT_EQ(options.WindowSize, glm::ivec2(720, 1280));
    EXPECT_EQ(options.DataDirectory, "my games");
    EXPECT_TRUE(options.IsDeveloper);
    EXPECT_FALSE(options.WantsHelp);
    // The developer flag is off unless asked for.
    EXPECT_FALSE(Options::Parse({}).IsDeveloper);
}

TEST(OptionsTest, RefusesWhatItCannotFollow)
{
    for (const Arguments& arguments : {Arguments{"--fullscreen"}, {"--size"}, {"--data-dir"}, {"--data-dir", ""}})
        EXPECT_THROW(Options::Parse(arguments), UsageError) << arguments[0];
    // Covers missing, extra, zero and negative sizes, and a width too large for a 32-bit int.
    for (const std::string_view size : {"540", "540x", "x960", "540x960x2", "0x0", "-540x960", "99999999999x960"})
        EXPECT_THROW(Options::Parse(Arguments{"--size", size}), UsageError) << size;
}

} // namespace
