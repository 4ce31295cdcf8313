#include "engine/core/Memory.h"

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

}  // namespace engine
