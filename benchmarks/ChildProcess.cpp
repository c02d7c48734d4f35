/*
 * Forks a child that runs the measurement and sends its doubles through a pipe as raw bytes, which
 * the parent collects in Results. The exit status tells failure from success.
 */
#include "ChildProcess.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <span>
#include <stdexcept>

namespace
{

int MeasureInto(int pipe, const std::function<std::vector<double>()>& measure)
{
    try
    {
        const std::vector<double> results = measure();
        const auto bytes = std::as_bytes(std::span(results));
        // A partial write counts as a failure, so the parent never takes a truncated row for a
        // whole one.
        return write(pipe, bytes.data(), bytes.size()) == std::ssize(bytes) ? 0 : 1;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

} // namespace

ChildProcess::ChildProcess(const std::function<std::vector<double>()>& measure)
{
    std::array<int, 2> ends{};
    process_ = pipe(ends.data()) == 0 ? fork() : -1;
    if (process_ < 0)
        throw std::runtime_error("can't start a process");
    // _exit skips the parent's inherited static destructors and unflushed stdio buffers, which
    // would otherwise run or print twice.
    if (process_ == 0)
        _exit(MeasureInto(ends[1], measure));
    // While the parent held this end open, the read loop in Results would block instead of seeing
    // the end of the data.
    close(ends[1]);
    pipe_ = ends[0];
}

std::vector<double> ChildProcess::Results() const
{
    int status = 0;
    waitpid(process_, &status, 0);
    std::vector<double> results;
    for (double value = 0; status == 0 && read(pipe_, &value, sizeof value) == sizeof value;)
        results.push_back(value);
    close(pipe_);
    if (status != 0)
        throw std::runtime_error("a measurement failed");
    return results;
}
