#include "engine/core/Memory.h"

#include <algorithm>

#include <malloc.h>

#include "engine/core/Threads.h"

namespace engine {
namespace {

Signal<>& Collectors() {
    static Signal<> collectors;
    return collectors;
}

}  // namespace

void CollectGarbage() {
    if (IsMainThread()) Collectors().Emit();
}

Connection OnCollectGarbage(std::function<void()> collect) {
    return Collectors().Connect(std::move(collect));
}

std::size_t UsedHeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

std::size_t HeldBy(const std::string& bytes) {
    const auto* self = reinterpret_cast<const char*>(&bytes);
    const bool inPlace = bytes.data() >= self && bytes.data() < self + sizeof bytes;
    if (inPlace) return sizeof bytes;
    // The allocator keeps a word beside each block, and rounds blocks up to 16 bytes, at least 32.
    const std::size_t block = std::max<std::size_t>((bytes.capacity() + 1 + sizeof(std::size_t) + 15) & ~15U, 32);
    return sizeof bytes + block;
}

}  // namespace engine
