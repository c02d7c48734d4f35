/*
 * Turns the command-line arguments into an Options, or throws a UsageError whose message names the
 * argument at fault. Parse walks the arguments once, and an option that needs a value takes the
 * next argument through `takeValue`. A window size goes on through ParseSize and ParseSide, which
 * check its form and its range. Nothing is printed here: help is only noted as wanted, and the
 * caller gets the text from Usage.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <charconv>

namespace
{

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

std::optional<int> ParseSide(std::string_view text)
{
    int side = 0;
    // The number must fill the whole text: `540px` stops short of the end, while empty text and a
    // number too large for an int give an error. A value outside the two limits also comes back as
    // nullopt.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool isNumber = error == std::errc() && end == text.data() + text.size();
    return isNumber && side >= SmallestSide && side <= LargestSide ? std::optional(side) : std::nullopt;
}

glm::ivec2 ParseSize(std::string_view text)
{
    // The split is at the first `x`. `540x960x2` leaves `960x2` for the height, which is refused,
    // and `540` alone has no height at all.
    const std::size_t cross = text.find('x');
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = cross == text.npos ? std::nullopt : ParseSide(text.substr(cross + 1));
    if (!width || !height)
        throw UsageError(
            fmt::format("{} is not a size such as 540x960, each side from {} to {}", text, SmallestSide, LargestSide));
    return {*width, *height};
}

} // namespace

Options Options::Parse(std::span<const std::string_view> arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string_view option = arguments[i];
        // Moves the loop's own index on, so that the value is not read as an option next. `option`
        // was taken before the move and still names the option in the message.
        const auto takeValue = [&] {
            if (++i == arguments.size() || arguments[i].empty())
                throw UsageError(fmt::format("{} needs a value", option));
            return arguments[i];
        };
        // An option given twice simply overwrites its earlier value, so the last one counts.
        if (option == "--data-dir")
            options.DataDirectory = takeValue();
        else if (option == "--size")
            options.WindowSize = ParseSize(takeValue());
        else if (option == "--developer")
            options.IsDeveloper = true;
        else if (option == "--help")
            options.WantsHelp = true;
        else
            throw UsageError(fmt::format("unknown option {}", option));
    }
    return options;
}

std::string_view Options::Usage()
{
    return "Usage: sector-ten [options]\n"
           "  --data-dir DIR  keep the progress, the preferences and the log in DIR\n"
           "  --size WxH      open a window of this size in place of 540x960\n"
           "  --developer     show the developer's controls\n"
           "  --help          print this and quit\n";
}
