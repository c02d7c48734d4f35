/*
 * Prints figures with their budgets, computes percentiles, reads memory figures from /proc, and
 * registers scenarios with Google Benchmark. A registered scenario runs once in a child process
 * and prints its own figures there.
 */
#include "Figures.h"

#include "ChildProcess.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

void Report(std::string_view name, double value, std::string_view unit, Budget budget)
{
    fmt::print("{} {:.4g} {}", name, value, unit);
    if (budget.Least && budget.Most)
        fmt::print(" (budget: {} to {})", *budget.Least, *budget.Most);
    else if (budget.Most)
        fmt::print(" (budget: at most {})", *budget.Most);
    // A missing limit is replaced by the value itself, so that side passes.
    const bool isMet = value >= budget.Least.value_or(value) && value <= budget.Most.value_or(value);
    fmt::print("{}\n", isMet ? "" : " MISSED");
    // A scenario's child leaves through _exit, which would drop buffered output.
    std::fflush(stdout);
}

double Percentile(std::vector<double> samples, double fraction)
{
    std::ranges::sort(samples);
    // The index rounds down: the median of 300 samples is index 149, and the 0.99 percentile of
    // 1200 is index 1187.
    return samples.at(static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1)));
}

double ResidentMegabytes(int process, std::string_view field)
{
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    throw std::runtime_error(fmt::format("process {} has no {}", process, field));
}

Scenario::Scenario(const char* name, void (*run)())
{
    benchmark::RegisterBenchmark(name, [run](benchmark::State& state) {
        const auto measure = [run] {
            run();
            return std::vector<double>();
        };
        while (state.KeepRunning())
            ChildProcess(measure).Results();
    })->Iterations(1);
}
