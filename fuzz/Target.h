#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::fuzz {

using Inputs = std::vector<std::string>;

/// One reader of outside data, as a function of bytes. The engine is set up before either function is called.
struct Target {
    std::string_view name;
    /// Throws a `std::runtime_error` to refuse the bytes. Anything else that it throws is a fault: a library's own
    /// complaint, such as `std::out_of_range`, means that a check is missing.
    void (*read)(std::string_view bytes);
    /// Sound inputs, made by the real writers where there are any, so that they follow a format that changes.
    Inputs (*seeds)();
};

// Each file of `targets/` lists its own.
std::vector<Target> ContentTargets();
std::vector<Target> FileTargets();
std::vector<Target> MessageTargets();
std::vector<Target> AllTargets();

/// Runs a reader, and answers false when it refused its input.
bool Accepts(const std::function<void()>& read);

/// States what must hold for every input; a breach is a fault.
void Require(bool holds, const char* what);

/// Takes `count` bytes, or those that are left, off the front of an input.
std::string_view Take(std::string_view& bytes, std::size_t count);

/// A folder that is empty again at each call.
std::filesystem::path FreshFolder();

}  // namespace orvane::fuzz
