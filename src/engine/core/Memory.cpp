#include "engine/core/Memory.h"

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

}  // namespace engine
