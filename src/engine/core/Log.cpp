/*
 * Passes each message to the living sinks, oldest first.
 */
#include "engine/core/Log.h"

#include <vector>

namespace engine
{
namespace
{

std::vector<LogSink*>& Sinks()
{
    // Made on first use, so that sinks with static lifetime can register too.
    static std::vector<LogSink*> sinks;
    return sinks;
}

} // namespace

LogSink::LogSink()
{
    Sinks().push_back(this);
}

LogSink::~LogSink()
{
    std::erase(Sinks(), this);
}

void Log::Write(LogLevel level, std::string_view message)
{
    for (LogSink* sink : Sinks())
        sink->Write(level, message);
}

} // namespace engine
