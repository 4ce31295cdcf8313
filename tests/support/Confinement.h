#pragma once

#include <filesystem>

namespace orvane::test {

/// For the rest of its life the process works in `folder`, can change no file outside it, and has no network at all.
/// It must have one thread only, as after a `fork`. Answers false when the kernel cannot promise all of that.
[[nodiscard]] bool Confine(const std::filesystem::path& folder);

}  // namespace orvane::test
