/*
 * Collects log lines for the running test, with errors also kept apart.
 */
#include "support/engine/TestLog.h"

std::vector<std::string> TestLog::TakeLines(std::string_view prefix)
{
    std::vector<std::string> found;
    // The exchange empties Lines, so lines without the prefix are dropped too.
    for (const std::string& line : std::exchange(Lines, {}))
        if (line.starts_with(prefix))
            found.push_back(line.substr(prefix.size()));
    return found;
}

std::vector<std::string> TestLog::LinesWith(std::string_view text) const
{
    std::vector<std::string> found = Lines;
    std::erase_if(found, [&](const std::string& line) { return line.find(text) == std::string::npos; });
    return found;
}

void TestLog::Write(engine::LogLevel level, std::string_view message)
{
    Lines.emplace_back(message);
    // Errors are stored a second time, so TakeLines doesn't mark them as expected.
    if (level == engine::LogLevel::Error)
        errors_.emplace_back(message);
}
