#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace orvane::bench {

/// One row of `orvane-bench`. Defining one, in any file of this folder, lists it:
///
///     const Benchmark kXorMask("xor-mask", 2, [] { ...; return RatioInTurns(ours, baseline); });
///
/// It is measured in a process of its own, on a fresh engine with everything registered, an empty package and data
/// folder, and frames of a fixed length. Plain log lines are dropped. What it throws fails the row.
struct Benchmark {
    enum class Unit { Ratio, Mebibytes };

    Benchmark(std::string_view name, double bound, double (*measure)(), Unit unit = Unit::Ratio);

    static std::vector<const Benchmark*>& All();

    std::string_view name;
    double bound;  ///< the most that passes
    double (*measure)();
    Unit unit;
};

using Work = std::function<void()>;

/// One side of a comparison.
struct Side {
    Work work;
    Work prepare;  ///< if set, runs before each turn and is not timed
};

/// The median time of `ours` over that of `baseline`. They take turns, after one that is not timed, so that a busy
/// machine slows both alike; many turns of a few milliseconds are steadier than a few long ones.
double RatioInTurns(const Side& ours, const Side& baseline, int turns = 41);
double RatioInTurns(Work ours, Work baseline, int turns = 41);

/// The most memory that the process has held so far, in MiB.
double PeakMemory();

/// An empty folder, which is removed after the row.
std::filesystem::path ScratchFolder();

/// Fails the row: a benchmark whose work went wrong has measured nothing.
void Require(bool condition, std::string_view what);

}  // namespace orvane::bench
