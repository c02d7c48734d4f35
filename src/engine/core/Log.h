#pragma once

#include <fmt/core.h>

#include <string_view>

namespace engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
};

/// Receives every line of the log for as long as it lives.
class LogSink
{
public:
    LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    virtual ~LogSink();

    virtual void Write(LogLevel level, std::string_view message) = 0;
};

/// The log, for the main thread only.
namespace Log
{

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Log
} // namespace engine
