/*
 * Runs the chosen rows one after another and prints a table of their figures, bounds and verdicts.
 * Each row is measured in a forked child, which sets up an engine of its own and sends one number
 * back through a pipe. The parent compares it with the bound, and any row that fails or goes over
 * makes the exit code a failure.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Benchmark.h"
#include "client/CommandLine.h"
#include "client/Registration.h"
#include "engine/core/Guard.h"
#include "engine/core/Platform.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"
#include "support/TemporaryFolder.h"

namespace orvane::bench {
namespace {

double Measure(const Benchmark& benchmark, const std::filesystem::path& folder) {
    // This is the child's own stdout; the parent still prints the table.
    Require(std::freopen("/dev/null", "w", stdout) != nullptr, "the log can be silenced");
    std::filesystem::create_directory(folder / "app");
    engine::Platform::SetUp(engine::PlatformKind::Android, folder / "app", folder / "data");
    engine::Clock::ForceStep(1.0F / 32);
    RegisterEverything();
    const double figure = benchmark.measure();
    engine::FrameLoop::Shutdown();
    return figure;
}

/// In a child process, so that no row meets another's single instances or peak of memory. None when it failed.
std::optional<double> MeasureApart(const Benchmark& benchmark) {
    const test::TemporaryFolder folder;
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    double figure = 0;
    const pid_t child = fork();
    if (child == 0) {
        const bool measured = engine::Guard([&] { figure = Measure(benchmark, folder.Path()); });
        // Leaves without running destructors, so that the folder is removed by the parent alone,
        // and without flushing output that was copied by the fork.
        std::_Exit(measured && write(ends[1], &figure, sizeof figure) == sizeof figure ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // While the parent held this end open, a child that died without an answer would leave the
    // read below waiting forever. Closed, it makes that read return 0.
    close(ends[1]);
    const bool answered = read(ends[0], &figure, sizeof figure) == sizeof figure;
    close(ends[0]);
    // Also keeps the folder until the child has ended. If the fork failed there is no child to
    // wait for, and the read has already found the pipe empty.
    if (child > 0) waitpid(child, nullptr, 0);
    return answered ? std::optional(figure) : std::nullopt;
}

void PrintRow(std::string_view name, std::string_view figure, std::string_view bound, std::string_view verdict) {
    fmt::print("{0:<18}{1:>12}{2:>12}{3}\n", name, figure, bound, verdict);
    std::fflush(stdout);
}

bool RunRow(const Benchmark& benchmark) {
    const std::optional<double> figure = MeasureApart(benchmark);
    // A figure equal to the bound passes, and a missing one does not.
    const bool passed = figure && *figure <= benchmark.bound;
    const std::string_view unit = benchmark.unit == Benchmark::Unit::Mebibytes ? " MiB" : "";
    PrintRow(benchmark.name, figure ? fmt::format("{0:.2f}{1}", *figure, unit) : "-",
             fmt::format("{0}{1}", benchmark.bound, unit),
             passed   ? ""
             : figure ? "  OVER"
                      : "  FAILED");
    return passed;
}

int Run(const std::vector<std::string>& filters) {
    std::vector<const Benchmark*> chosen = Benchmark::All();
    // A row stays if its name contains at least one of the filters. Without filters, all stay.
    std::erase_if(chosen, [&](const Benchmark* benchmark) {
        const auto matches = [&](const std::string& filter) {
            return benchmark->name.find(filter) != std::string::npos;
        };
        return !filters.empty() && std::ranges::none_of(filters, matches);
    });
    if (chosen.empty())
        throw std::invalid_argument(fmt::format("no row's name contains {0}", fmt::join(filters, " or ")));
    // Ratios come before memory, then rows go by name, since the order in which files register
    // theirs is not fixed.
    std::ranges::sort(chosen, {},
                      [](const Benchmark* benchmark) { return std::pair(benchmark->unit, benchmark->name); });

    PrintRow("name", "ratio", "bound", "");
    bool allPassed = true;
    // RunRow stands first, so that a failed row does not keep the later ones from running.
    for (const Benchmark* benchmark : chosen) allPassed = RunRow(*benchmark) && allPassed;
    return allPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace orvane::bench

int main(int argc, char** argv) {
    CLI::App program("Measures speed against baselines, and memory. Exits with 1 when a row misses its bound.",
                     "orvane-bench");
    // Filled when the arguments are parsed, and read by reference when the callback runs.
    std::vector<std::string> filters;
    program.add_option("filter", filters, "Run only the rows whose name contains one of these");
    return orvane::RunProgram(program, argc, argv, [&] { return orvane::bench::Run(filters); });
}
