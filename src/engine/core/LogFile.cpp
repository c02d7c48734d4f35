/*
 * Appends lines to one file and swaps it for a fresh one when the next line would pass the limit.
 * Write asks StartOver for room, and Open serves both it and the constructor. Once file_ is empty,
 * logging stays off, as Write returns before anything could open it again.
 */
#include "engine/core/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace engine
{
namespace
{

/// Before the user's umask.
constexpr mode_t ReadAndWriteForAll = 0666;

} // namespace

LogFile::LogFile(std::filesystem::path path, std::size_t limitBytes) : path_(std::move(path)), limit_(limitBytes)
{
    std::error_code failure;
    std::filesystem::create_directories(path_.parent_path(), failure);
    Open(O_APPEND);
}

void LogFile::Write(LogLevel level, std::string_view message)
{
    static constexpr std::array Prefixes{"", "warning: ", "error: "};
    if (!file_)
        return;
    const std::string line = fmt::format("{}{}\n", Prefixes[static_cast<std::size_t>(level)], message);
    // With a limit of 100 and 95 bytes written, a line of 5 still fits and one of 6 starts over. A
    // line longer than the limit is written whole all the same.
    if (size_ + line.size() > limit_)
        StartOver();
    if (!file_)
        return;
    std::fwrite(line.data(), 1, line.size(), file_.get());
    std::fflush(file_.get());
    size_ += line.size();
}

void LogFile::Open(int flags)
{
    // Never through a link, which would write into some other file, and without waiting for a reader, should it be a
    // pipe.
    const int number =
        open(path_.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | flags, ReadAndWriteForAll);
    const int openError = errno;
    struct stat status
    {
    };
    if (number >= 0 && fstat(number, &status) == 0 && S_ISREG(status.st_mode))
    {
        file_.reset(fdopen(number, "a"));
        // Lines from an earlier run count towards the limit.
        size_ = static_cast<std::size_t>(status.st_size);
        if (file_)
            return;
    }
    // Reached only when no FILE took over the descriptor, so it isn't closed twice.
    if (number >= 0)
        close(number);
    std::error_code ignored;
    const auto found = std::filesystem::symlink_status(path_, ignored);
    const std::string reason = std::filesystem::exists(found) && !std::filesystem::is_regular_file(found)
                                   ? "is not a regular file"
                                   : fmt::format("can't be opened: {}", std::strerror(openError));
    fmt::print(stderr, "{} {}, so the game keeps no log.\n", path_.string(), reason);
}

void LogFile::StartOver()
{
    file_.reset();
    std::error_code ignored;
    // Should the move fail, O_TRUNC empties the old file instead, so the size starts from 0 either
    // way.
    std::filesystem::rename(path_, path_.string() + ".1", ignored);
    Open(O_TRUNC);
}

} // namespace engine
