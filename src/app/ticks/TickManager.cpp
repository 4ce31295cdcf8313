/*
 * Holds weak handles to the ticks and steps them once a call. Unregistering just sets a flag and
 * destruction just expires the handle; in both cases the entry stays until the walk in `Update`
 * meets it.
 */
#include "app/ticks/TickManager.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Guard.h"

namespace orvane {

TickManager& TickManager::ins() {
    static TickManager manager;
    return manager;
}

void TickManager::Register(Tick* tick) {
    if (tick) timers_.push_back(tick->life_);
}

void TickManager::UnRegister(Tick* tick) {
    if (tick) tick->isValid = false;
}

bool TickManager::IsRegister(const Tick* tick) const {
    // A tick marked invalid still counts as registered until that visit.
    return tick && std::ranges::any_of(timers_, [&](const auto& entry) { return entry.lock().get() == tick; });
}

void TickManager::Update(float delta) {
    // Only this loop removes entries, so a tick can change the list behind the index alone.
    for (auto index = std::ssize(timers_) - 1; index >= 0; --index) {
        Tick* tick = timers_[index].lock().get();
        if (!tick || !tick->isValid) {
            timers_.erase(timers_.begin() + index);
        } else if (!tick->isPause) {
            engine::Guard([&] { tick->Update(delta); });
        }
    }
}

}  // namespace orvane
