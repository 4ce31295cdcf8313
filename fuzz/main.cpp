// orvane-fuzz                              lists the targets
// orvane-fuzz TARGET --seeds FOLDER        writes a target's seeds
// orvane-fuzz TARGET [OPTION|INPUT]...     hands the rest to libFuzzer

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "client/Registration.h"
#include "engine/core/Files.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/values/Format.h"
#include "fuzz/Target.h"
#include "support/TemporaryFolder.h"

namespace orvane::fuzz {
namespace {

// LLVMFuzzerTestOneInput gets nothing but bytes, so the initializer leaves the target here for it.
Target chosen;
constexpr const char* kTargetVariable = "ORVANE_FUZZ_TARGET";

[[noreturn]] void ListTargets() {
    for (const Target& target : AllTargets()) fmt::print("{0}\n", target.name);
    std::exit(0);
}

Target Find(std::string_view name) {
    const std::vector<Target> targets = AllTargets();
    const auto found = std::ranges::find(targets, name, &Target::name);
    if (found != targets.end()) return *found;
    fmt::print(stderr, "orvane-fuzz: there is no target '{0}'; run it without arguments for a list\n", name);
    std::exit(2);
}

void SetUpEngine() {
    // Static, so that the folder outlasts this call: the engine is pointed into it for the rest of
    // the run.
    static const test::TemporaryFolder folder;
    create_directories(folder / "app/resources");
    engine::Platform::SetUp(engine::PlatformKind::Android, folder / "app", folder / "data");
    // Each frame counts as 1/32 of a second, however long it really takes, so time does not make
    // an input behave differently on another run.
    engine::Clock::ForceStep(1.0F / 32);
    engine::Settings::Set("logServerUrl", "");
    RegisterEverything();
}

[[noreturn]] void WriteSeeds(const std::filesystem::path& folder) {
    int count = 0;
    for (const std::string& seed : chosen.seeds()) {
        engine::ReplaceFile(folder / engine::Format("seed-{0}", ++count), seed);
    }
    std::exit(0);
}

}  // namespace
}  // namespace orvane::fuzz

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    using namespace orvane::fuzz;
    const std::span<char*> words(*arguments, *count);
    // libFuzzer starts itself again, without the target's name, to minimise an input or to merge corpora.
    if (const char* inherited = std::getenv(kTargetVariable)) {
        // The arguments stay as they are here, because the first of them is already one of
        // libFuzzer's own.
        chosen = Find(inherited);
        SetUpEngine();
        return 0;
    }
    if (words.size() < 2) ListTargets();
    chosen = Find(words[1]);
    // Set before libFuzzer gets control, since a process that it starts inherits the environment.
    setenv(kTargetVariable, words[1], 1);
    SetUpEngine();
    if (words.size() == 4 && words[2] == std::string_view("--seeds")) WriteSeeds(words[3]);

    // Closes the gap that the target's name leaves: "fuzz lists -runs=9" becomes "fuzz -runs=9",
    // with a count of 2. The words move towards the front, so the overlapping copy overwrites none
    // that it has yet to read.
    std::ranges::copy(words.subspan(2), words.begin() + 1);
    --*count;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane::fuzz;
    // A refusal is an ordinary outcome. Any other exception leaves this function, and libFuzzer
    // reports it as a crash with the input that caused it.
    Accepts([&] { chosen.read({reinterpret_cast<const char*>(data), size}); });
    return 0;
}
