#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine
{

/// Appends the log to a file. A full file becomes "<name>.1" and a new one begins, so the two stay bounded.
/// Where the file can't be written, or is not a regular file, the lines are dropped, and the standard error says why.
class LogFile : public LogSink
{
public:
    static constexpr std::size_t DefaultLimit = std::size_t{512} * 1024;

    explicit LogFile(std::filesystem::path path, std::size_t limitBytes = DefaultLimit);

    void Write(LogLevel level, std::string_view message) override;

private:
    /// `flags` add to those of open(2).
    void Open(int flags);
    void StartOver();

    std::filesystem::path path_;
    std::size_t limit_;
    std::size_t size_ = 0;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file_{nullptr, std::fclose};
};

} // namespace engine
