#include "engine/core/LogFile.h"

#include <array>

namespace engine
{

LogFile::LogFile(std::filesystem::path path, std::size_t limitBytes) : path_(std::move(path)), limit_(limitBytes)
{
    std::error_code failure;
    std::filesystem::create_directories(path_.parent_path(), failure);
    const auto size = std::filesystem::file_size(path_, failure);
    size_ = failure ? 0 : size;
    file_.open(path_, std::ios::app);
}

void LogFile::Write(LogLevel level, std::string_view message)
{
    static constexpr std::array Prefixes{"", "warning: ", "error: "};
    const std::string line = fmt::format("{}{}\n", Prefixes[static_cast<std::size_t>(level)], message);
    if (size_ + line.size() > limit_)
        StartOver();
    file_.clear();
    file_ << line << std::flush;
    size_ += line.size();
}

void LogFile::StartOver()
{
    file_.close();
    std::error_code ignored;
    std::filesystem::rename(path_, path_.string() + ".1", ignored);
    file_.open(path_, std::ios::trunc);
    size_ = 0;
}

} // namespace engine
