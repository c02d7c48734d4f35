#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <filesystem>
#include <fstream>

namespace engine
{

/// Appends the log to a file. A full file becomes "<name>.1" and a new one begins, so the two stay bounded.
/// Where the file can't be written, the lines are dropped.
class LogFile : public LogSink
{
public:
    static constexpr std::size_t DefaultLimit = std::size_t{512} * 1024;

    explicit LogFile(std::filesystem::path path, std::size_t limitBytes = DefaultLimit);

    void Write(LogLevel level, std::string_view message) override;

private:
    void StartOver();

    std::filesystem::path path_;
    std::size_t limit_;
    std::size_t size_ = 0;
    std::ofstream file_;
};

} // namespace engine
