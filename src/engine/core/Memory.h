#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Signal.h"

namespace engine {

/// A full garbage collection: on the main thread it collects every Lua machine, and elsewhere it does nothing.
void CollectGarbage();

/// How a Lua machine takes part in `CollectGarbage`. Main thread only.
Connection OnCollectGarbage(std::function<void()> collect);

/// What the process has allocated and not freed, the Lua machines apart. Any thread.
std::size_t UsedHeapBytes();

/// What a string holds in memory: itself, and what it has allocated, as the allocator rounds it.
std::size_t HeldBy(const std::string& bytes);

}  // namespace engine
