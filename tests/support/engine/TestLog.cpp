#include "support/engine/TestLog.h"

std::vector<std::string> TestLog::LinesWith(std::string_view text) const
{
    std::vector<std::string> found = Lines;
    std::erase_if(found, [&](const std::string& line) { return line.find(text) == std::string::npos; });
    return found;
}

void TestLog::Write(engine::LogLevel level, std::string_view message)
{
    Lines.emplace_back(message);
    if (level == engine::LogLevel::Error)
        errors_.emplace_back(message);
}
