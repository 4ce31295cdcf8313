#include "app/logging/LogCallBackEvent.h"

#include <algorithm>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/script/ScriptFunction.h"

namespace orvane {

LogCallBackEvent::Id LogCallBackEvent::Add(LogCallBack listener) {
    const std::lock_guard lock(mutex_);
    // Restarted scripts cannot remove what the earlier ones added.
    std::erase_if(listeners_, [](const auto& entry) {
        const auto* scripted = entry.second.template target<engine::ScriptCallback<void, const std::string&>>();
        return scripted && !scripted->function;
    });
    if (listener) listeners_.emplace(lastId_ + 1, std::move(listener));
    return ++lastId_;
}

void LogCallBackEvent::Remove(Id id) {
    const std::lock_guard lock(mutex_);
    listeners_.erase(id);
}

void LogCallBackEvent::Remove(const engine::ScriptFunction& function) {
    if (!function) return;
    const std::lock_guard lock(mutex_);
    const auto last = std::find_if(listeners_.rbegin(), listeners_.rend(), [&](const auto& entry) {
        return engine::ScriptFunctionOf(entry.second) == function;
    });
    if (last != listeners_.rend()) listeners_.erase(std::prev(last.base()));
}

void LogCallBackEvent::Raise(const std::string& entry) {
    std::unique_lock lock(mutex_);
    const std::map<Id, LogCallBack> listeners = listeners_;
    lock.unlock();
    for (const auto& listener : listeners) engine::Guard([&] { listener.second(entry); });
}

}  // namespace orvane
