#pragma once

#include <functional>
#include <vector>

/// Runs a measurement in a process of its own. The game's objects exist once in a process, so this is how games run
/// side by side, and how one measurement's memory stays out of the next one's figures.
class ChildProcess
{
public:
    explicit ChildProcess(const std::function<std::vector<double>()>& measure);

    /// Waits for the numbers, and throws if the child failed. Call it once.
    std::vector<double> Results() const;

private:
    int process_;
    int pipe_;
};
