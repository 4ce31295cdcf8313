/*
 * Joins the three groups of targets into one list and gives their readers shared tools: an answer
 * in place of a refusal, a check, a cutter that moves along the input, and a scratch folder.
 */
#include "fuzz/Target.h"

#include <stdexcept>

#include "engine/core/Platform.h"

namespace orvane::fuzz {

std::vector<Target> AllTargets() {
    std::vector<Target> all;
    for (const auto& group : {MessageTargets(), FileTargets(), ContentTargets()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

bool Accepts(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void Require(bool holds, const char* what) {
    // A logic_error is no runtime_error, so a breach passes through Accepts, even from inside a
    // reader that it runs.
    if (!holds) throw std::logic_error(std::string("it does not hold that ") + what);
}

std::string_view Take(std::string_view& bytes, std::size_t count) {
    // Here substr clamps the count: 5 asked of 3 bytes takes 3, and remove_prefix goes by that.
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(taken.size());
    return taken;
}

std::filesystem::path FreshFolder() {
    auto folder = std::filesystem::path(engine::Platform::TemporaryFolder()) / "fuzz";
    remove_all(folder);
    create_directories(folder);
    return folder;
}

}  // namespace orvane::fuzz
