/*
 * Runs the registered benchmarks whose names begin with one of the command-line arguments, and
 * exits with 1 if none matched.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <span>

namespace
{

/// The scenarios print their own figures.
class SilentReporter : public benchmark::BenchmarkReporter
{
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>&) override {}
};

} // namespace

int main(int argc, char** argv)
{
    SilentReporter reporter;
    // Arguments `a b` give `^(a|b)`; with no arguments the filter is `^()`, which matches every
    // name.
    const std::string filter = fmt::format("^({})", fmt::join(std::span(argv + 1, argc - 1), "|"));
    return benchmark::RunSpecifiedBenchmarks(&reporter, filter) > 0 ? 0 : 1;
}
