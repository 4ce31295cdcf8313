/*
 * Keeps a list of handlers for each event type and calls them from the newest to the oldest. The
 * lists own the handlers through shared pointers, while a dispatch walks a copy made of weak ones,
 * so a handler may add or remove others, or clear everything, during the walk.
 */
#include "net/EventDispatcher.h"

#include <algorithm>
#include <string>
#include <utility>

namespace orvane {
namespace {

// Passes a script the frame by value, as the event itself goes back to its pool. Events that are
// not frames are skipped without a word.
struct ScriptCall {
    void operator()(Event& event) const {
        if (const auto* frame = dynamic_cast<const NetDataEvent*>(&event)) function.Call(*frame);
    }
    bool operator==(const ScriptCall&) const = default;

    engine::ScriptFunction function;
};

}  // namespace

EventDispatcher::OnEventHandler::OnEventHandler(engine::ScriptFunction function)
    : call_(ScriptCall{std::move(function)}), same_(&Same<ScriptCall>) {}

bool EventDispatcher::OnEventHandler::IsDisposed() const {
    // For a handler bound to an object this is null, so such a handler never counts as disposed.
    const auto* script = call_.target<ScriptCall>();
    return script && !script->function;
}

void EventDispatcher::AddEventListener(std::string_view type, OnEventHandler handler) {
    auto& handlers = listeners_[std::string(type)];
    // The scripts add their handlers anew after each restart, and cannot remove the old ones.
    std::erase_if(handlers, [](const auto& listed) { return listed->IsDisposed(); });
    if (std::ranges::any_of(handlers, [&](const auto& listed) { return *listed == handler; })) return;
    handlers.push_back(std::make_shared<const OnEventHandler>(std::move(handler)));
}

void EventDispatcher::RemoveEventListener(std::string_view type, const OnEventHandler& handler) {
    const auto entry = listeners_.find(type);
    if (entry != listeners_.end()) std::erase_if(entry->second, [&](const auto& listed) { return *listed == handler; });
}

void EventDispatcher::RemoveEventListener(const void* target) {
    for (auto& [type, handlers] : listeners_) {
        std::erase_if(handlers, [&](const auto& listed) { return listed->IsBoundTo(target); });
    }
}

void EventDispatcher::RemoveAllListener() {
    listeners_.clear();
}

void EventDispatcher::DispatchEvent(Event* event) {
    const auto entry = event ? listeners_.find(event->type) : listeners_.end();
    if (entry == listeners_.end()) return;
    // Removal destroys the list's pointer, so lock() then fails and the handler is skipped. One
    // that removes itself while running stays alive through the pointer that lock() gave.
    const std::vector<std::weak_ptr<const OnEventHandler>> handlers(entry->second.rbegin(), entry->second.rend());
    for (const auto& listed : handlers) {
        if (const auto handler = listed.lock()) (*handler)(*event);
    }
}

}  // namespace orvane
