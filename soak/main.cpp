// orvane-soak APP DATA MINUTES [NAME=VALUE]...
//
// The client, with gauges: it reads them at the end of each round that Soak.lua plays, and fails when one keeps rising
// or an error is logged. run.sh prepares the package and its host.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include "client/Client.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"
#include "engine/graphics/gpu/Gpu.h"

namespace orvane::soak {
namespace {

constexpr float kStep = 0.1F;
constexpr int kFramesPerMinute = 600;
/// A round takes about a minute; far fewer mean that the game was stuck.
constexpr int kMinutesPerRoundAtMost = 2;
constexpr int kFewestMinutes = 3 * kMinutesPerRoundAtMost;

long EntriesOf(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

long ResidentKibibytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

long Median(std::span<const long> readings) {
    std::vector<long> sorted(readings.begin(), readings.end());
    std::ranges::sort(sorted);
    return sorted[sorted.size() / 2];
}

struct Gauge {
    /// Compares the last third of the rounds with the middle one, since caches fill during the first.
    bool ReportLevel() const {
        const std::size_t third = readings.size() / 3;
        const std::span all(readings);
        const long middle = Median(all.subspan(third, third));
        const long last = Median(all.last(third));
        const bool isLevel = last <= middle + slack;
        fmt::print("Soak: {0:<16} {1:>8} {2:>8} {3:>8}  {4}\n", name, Median(all.first(third)), middle, last,
                   isLevel ? "level" : "GROWS");
        return isLevel;
    }

    const char* name;
    long (*read)();
    long slack = 0;
    std::vector<long> readings;
};

bool Soak(const ClientOptions& options) {
    Gauge gauges[] = {{"heap KiB", [] { return static_cast<long>(engine::UsedHeapBytes() / 1024); }, 256},
                      {"resident KiB", ResidentKibibytes, 2048},
                      {"threads", [] { return EntriesOf("/proc/self/task"); }},
                      {"descriptors", [] { return EntriesOf("/proc/self/fd"); }},
                      {"graphics objects", engine::GpuName::LiveCount}};
    int rounds = 0;
    int errors = 0;
    const engine::Connection listening = engine::Log::Listen([&](const engine::LogMessage& message) {
        if (message.IsError()) ++errors;
        if (message.text != "The round is over") return;
        // The allocator keeps freed pages, more or fewer as it happens; resident memory is read without them.
        malloc_trim(0);
        std::string line = engine::Format("Soak: round {0}", ++rounds);
        for (Gauge& gauge : gauges) {
            line += engine::Format(", {0} {1}", gauge.readings.emplace_back(gauge.read()), gauge.name);
        }
        fmt::print("{0}\n", line);
    });
    long frames = 0;
    const engine::Connection counting = engine::FrameLoop::At(engine::Stage::Input, [&] { ++frames; });
    const int status = RunClient(options);

    const long minutes = frames / kFramesPerMinute;
    fmt::print("Soak: {0} rounds and {1} error lines in {2} minutes of game time\n", rounds, errors, minutes);
    if (frames < options.frames || rounds < minutes / kMinutesPerRoundAtMost) return false;
    fmt::print("Soak: the medians of each third of the rounds\n");
    return std::ranges::count(gauges, false, &Gauge::ReportLevel) == 0 && errors == 0 && status == 0;
}

}  // namespace
}  // namespace orvane::soak

int main(int argc, char** argv) {
    using namespace orvane::soak;
    // The software driver's drawing threads hold on to what they drew with (blocks of 64 KiB, and textures already
    // deleted) for as long as they lag behind, which moved the heap by up to 14 MiB from round to round. Without them
    // drawing is done when the call returns.
    setenv("LP_NUM_THREADS", "0", 0);
    const int minutes = argc < 4 ? 0 : engine::ParseInt(argv[3]).value_or(0);
    if (minutes < kFewestMinutes) {
        fmt::print(stderr, "orvane-soak takes APP DATA MINUTES [NAME=VALUE]..., with {0} minutes or more\n",
                   kFewestMinutes);
        return 2;
    }
    const orvane::ClientOptions options{.app = argv[1],
                                        .data = argv[2],
                                        .settings = {argv + 4, argv + argc},
                                        .frames = long{minutes} * kFramesPerMinute,
                                        .step = kStep,
                                        .headless = true,
                                        .size = "64x36"};
    bool passed = false;
    engine::Guard([&] { passed = Soak(options); });
    return passed ? 0 : 1;
}
