#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

/// The range that a figure must stay in.
struct Budget
{
    std::optional<double> Least;
    std::optional<double> Most;
};

inline Budget AtMost(double most)
{
    return {std::nullopt, most};
}

/// Prints one line: the name, the value, the unit, the budget, and whether it is missed.
void Report(std::string_view name, double value, std::string_view unit, Budget budget = {});

/// The sample below which `fraction` of them lie.
double Percentile(std::vector<double> samples, double fraction);

inline double Median(std::vector<double> samples)
{
    return Percentile(std::move(samples), 0.5);
}

/// A memory figure of a running process: "VmRSS" for now, "VmHWM" for its peak.
double ResidentMegabytes(int process, std::string_view field);

template <class Work>
double Milliseconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A scenario that reports figures, from a process of its own. Define one at namespace scope; `./bench NAME` runs it
/// alone.
struct Scenario
{
    Scenario(const char* name, void (*run)());
};
