#include "app/scripting/EventManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

#include "app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/core/frame/Clock.h"
#include "engine/script/ScriptMachine.h"

namespace orvane {

using engine::Log;

EventManager& EventManager::instance() {
    static EventManager bus;
    return bus;
}

void EventManager::Init() {
    Engine::instance()->AddTickObject(this);
}

bool EventManager::AddListener(const Context& context, const Name& eventName, const Name& tag,
                               const engine::ScriptFunction& listener, bool isOnce) {
    // NaN equals nothing, so a listener under it could never be found again.
    const bool hasContext = !context.IsNil() && !std::isnan(context.Number().value_or(0));
    if (!hasContext || !listener || !eventName || eventName->empty()) {
        Log::Error("Event Manager: AddListener failed due to no listener or event name specified.");
        return false;
    }
    if (HasListener(context, eventName, tag)) {
        Log::Error("Event Manager: Listener: ScriptFunction is already in list for event: {0}", *eventName);
        return false;
    }
    RemoveListener(context, eventName, tag);  // one from before a restart

    EventManager& bus = instance();
    const std::scoped_lock lock(bus.lockObject_);
    bus.listenerTable_[context][eventName].push_back(
        std::make_shared<EventReference>(EventReference{listener, tag, isOnce}));
    return true;
}

bool EventManager::RemoveListener(const Context& context, const Name& eventName, const Name& tag) {
    EventManager& bus = instance();
    const std::scoped_lock lock(bus.lockObject_);
    const auto events = bus.listenerTable_.find(context);
    if (events == bus.listenerTable_.end()) return false;
    const auto event = events->second.find(eventName);
    if (event == events->second.end()) return false;
    if (std::erase_if(event->second, [&](const auto& entry) { return entry->tag == tag; }) == 0) return false;

    if (event->second.empty()) events->second.erase(event);
    if (events->second.empty()) bus.listenerTable_.erase(events);
    return true;
}

bool EventManager::HasListener(const Context& context, const Name& eventName, const Name& tag) {
    return instance().HasEventListener(context, eventName, tag);
}

bool EventManager::HasEventListener(const Context& context, const Name& eventName, const Name& tag) {
    return std::ranges::any_of(ListenersOf(context, eventName),
                               [&](const auto& entry) { return entry->tag == tag && entry->listener; });
}

bool EventManager::Trigger(const Context& context, const Name& eventName, const Data& data) {
    const Listeners listeners = instance().ListenersOf(context, eventName);
    for (const auto& entry : listeners) {
        // A once-only listener is still listed while it runs, and may trigger its own event.
        if (!entry->listener || (entry->isOnce && std::exchange(entry->called, true))) continue;
        engine::Guard([&] { entry->listener.Call(data); });
        if (entry->isOnce) RemoveListener(context, eventName, entry->tag);
    }
    return !listeners.empty();
}

bool EventManager::Dispatch(Context context, Name eventName, Data data, std::shared_ptr<void> token) {
    EventManager& bus = instance();
    const std::scoped_lock lock(bus.lockObject_);
    if (!bus.listenerTable_.contains(context)) return false;
    Event event{std::move(context), std::move(eventName), std::move(data), std::move(token)};
    // A listener's event is handled in the pass that runs it, without what other threads queued since it began.
    if (bus.passRunning_ && engine::IsMainThread()) {
        bus.listenersEvents_.push_back(std::move(event));
    } else {
        bus.eventQueue_.push_back(std::move(event));
        ++bus.queued_;
    }
    return true;
}

void EventManager::Update() {
    // Were a call from a listener to trigger the next event itself, each listener that calls it would run one level
    // deeper than the last, until the calls were refused and the events taken for them lost. The running pass triggers
    // them in its stead. Such a call skips the purge as well: the pass counts this frame's time already, and counting
    // it again for each call would purge long before `weakReferenceGCDelay` seconds had passed.
    if (IsPassRunning()) return;
    if (!engine::ScriptMachine::CanCallDeeper()) {
        // A shallower call will have listeners to hand the events to.
        Log::Error("Event Manager: Update is nested too deeply to call listeners, and leaves the events queued.");
        return;
    }
    const float delta = engine::Clock::Delta();
    if (!RunPass(delta)) return;

    weakReferenceGCTime += delta;
    if (weakReferenceGCTime > weakReferenceGCDelay) {
        weakReferenceGCTime = 0;
        Purge();
    }
}

EventManager::Listeners EventManager::ListenersOf(const Context& context, const Name& eventName) {
    const std::scoped_lock lock(lockObject_);
    const auto events = listenerTable_.find(context);
    if (events == listenerTable_.end()) return {};
    const auto event = events->second.find(eventName);
    return event != events->second.end() ? event->second : Listeners();
}

bool EventManager::IsPassRunning() {
    const std::scoped_lock lock(lockObject_);
    return passRunning_;
}

bool EventManager::RunPass(float delta) {
    BeginPass();
    const auto endPass = [](EventManager* bus) { bus->EndPass(); };
    const std::unique_ptr<EventManager, decltype(endPass)> running(this, endPass);
    for (float spent = 0;;) {
        if (LimitQueueProcesing && spent > QueueProcessTime) return false;
        const std::optional<Event> event = TakeEvent();
        if (!event) return true;
        Trigger(event->context, event->name, event->data);
        if (LimitQueueProcesing) spent += delta;
    }
}

void EventManager::BeginPass() {
    const std::scoped_lock lock(lockObject_);
    passRunning_ = true;
    passEnd_ = queued_;
}

void EventManager::EndPass() {
    const std::scoped_lock lock(lockObject_);
    passRunning_ = false;
    PutBackListenersEvents();
}

std::optional<EventManager::Event> EventManager::TakeEvent() {
    const std::scoped_lock lock(lockObject_);
    const bool ofShare = taken_ < passEnd_;
    std::deque<Event>& queue = ofShare ? eventQueue_ : listenersEvents_;
    if (queue.empty()) return std::nullopt;
    Event event = std::move(queue.front());
    queue.pop_front();
    if (ofShare) ++taken_;
    return event;
}

void EventManager::PutBackListenersEvents() {
    // Ahead of all that the main thread queues later. What other threads queued meanwhile owes them no order.
    const auto shareEnd = eventQueue_.begin() + static_cast<std::ptrdiff_t>(passEnd_ - taken_);
    eventQueue_.insert(shareEnd, std::make_move_iterator(listenersEvents_.begin()),
                       std::make_move_iterator(listenersEvents_.end()));
    queued_ += listenersEvents_.size();
    passEnd_ += listenersEvents_.size();
    listenersEvents_.clear();
}

void EventManager::Purge() {
    const std::scoped_lock lock(lockObject_);
    for (auto& [context, events] : listenerTable_) {
        for (auto& [name, listeners] : events)
            std::erase_if(listeners, [](const auto& entry) { return !entry->listener; });
        std::erase_if(events, [](const auto& event) { return event.second.empty(); });
    }
    std::erase_if(listenerTable_, [](const auto& events) { return events.second.empty(); });
}

}  // namespace orvane
