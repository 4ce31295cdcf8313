/*
 * Keeps the list of rows, and times the two sides of a comparison against each other. Rows enter
 * the list as they are constructed. A ratio comes from timing the sides in alternate turns, each
 * after its untimed preparation, and dividing the median of one by the median of the other. What
 * Require throws ends the measurement.
 */
#include "Benchmark.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

#include <sys/resource.h>

#include "engine/core/Platform.h"

namespace orvane::bench {
namespace {

double TimeTurn(const Side& side) {
    if (side.prepare) side.prepare();
    const auto start = std::chrono::steady_clock::now();
    side.work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    // With 41 turns this is the 21st smallest time. With none, at() throws.
    return times.at(times.size() / 2);
}

}  // namespace

Benchmark::Benchmark(std::string_view name, double bound, double (*measure)(), Unit unit)
    : name(name), bound(bound), measure(measure), unit(unit) {
    // The list keeps the address, so a row must live as long as the program.
    All().push_back(this);
}

std::vector<const Benchmark*>& Benchmark::All() {
    // Made on first use, so that rows in other files can register in whatever order their statics
    // are initialized.
    static std::vector<const Benchmark*> all;
    return all;
}

double RatioInTurns(const Side& ours, const Side& baseline, int turns) {
    TimeTurn(ours);
    TimeTurn(baseline);
    std::vector<double> ourTimes;
    std::vector<double> baselineTimes;
    for (int turn = 0; turn < turns; ++turn) {
        ourTimes.push_back(TimeTurn(ours));
        baselineTimes.push_back(TimeTurn(baseline));
    }
    return Median(std::move(ourTimes)) / Median(std::move(baselineTimes));
}

double RatioInTurns(Work ours, Work baseline, int turns) {
    return RatioInTurns(Side{std::move(ours)}, Side{std::move(baseline)}, turns);
}

double PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in KiB. It is a high mark, which never falls.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

std::filesystem::path ScratchFolder() {
    std::filesystem::path folder = std::filesystem::path(engine::Platform::AppFolder()).parent_path() / "scratch";
    std::filesystem::create_directories(folder);
    return folder;
}

void Require(bool condition, std::string_view what) {
    if (!condition) throw std::runtime_error("expected that " + std::string(what));
}

}  // namespace orvane::bench
