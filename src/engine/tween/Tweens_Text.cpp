/*
 * Reveals a text character by character behind a tail of random digits. The helpers walk UTF-8
 * text by whole characters and treat markup tags as part of the character before them, so a cut
 * never splits either. RollText measures both texts up front, and its apply step rebuilds the
 * shown text from progress alone, apart from the digits.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace engine
{
namespace
{

bool IsContinuationByte(char byte)
{
    // In UTF-8 each byte of a character after the first has the form 10xxxxxx.
    return (byte & 0xC0) == 0x80;
}

/// The position after any markup tags that stand at `at`.
std::size_t SkipTags(std::string_view text, std::size_t at)
{
    // A '<' with no '>' after it is counted as an ordinary character.
    while (text.substr(at).starts_with('<') && text.find('>', at) != text.npos)
        at = text.find('>', at) + 1;
    return at;
}

/// The position after the character at `at` and the tags that follow it.
std::size_t SkipCharacter(std::string_view text, std::size_t at)
{
    do
        ++at;
    while (at < text.size() && IsContinuationByte(text[at]));
    return SkipTags(text, at);
}

int CountCharacters(std::string_view text)
{
    int count = 0;
    // "<b>Hi</b>" counts as 2.
    for (std::size_t at = SkipTags(text, 0); at < text.size(); at = SkipCharacter(text, at))
        ++count;
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count)
{
    std::size_t at = SkipTags(text, 0);
    for (; count > 0 && at < text.size(); --count)
        at = SkipCharacter(text, at);
    return text.substr(0, at);
}

} // namespace

Tween& Tweens::RollText(const Referent& target, std::string_view from, std::string to, float seconds,
                        std::function<void(std::string_view)> set)
{
    const auto fromLength = static_cast<float>(CountCharacters(from));
    const auto toLength = static_cast<float>(CountCharacters(to));
    auto apply = [=, to = std::move(to), set = std::move(set), digits = RandomStream(usedCount_),
                  shown = std::string()](const Tween::Path&, float progress) mutable {
        // Progress may leave this range, for example with incremental loops.
        progress = std::clamp(progress, 0.0f, 1.0f);
        const int settled = FloorToInt(toLength * progress);
        shown = FirstCharacters(to, settled);
        // From 2 characters to 6, half way: 3 are settled and the length is 4, so one digit
        // follows. At 1 none does.
        for (int length = RoundToInt(glm::mix(fromLength, toLength, progress)); length > settled; --length)
            shown += static_cast<char>('0' + RoundToInt(digits.Range(0, 9)));
        set(shown);
    };
    return Start(target, {}, seconds, {}, std::move(apply));
}

} // namespace engine
