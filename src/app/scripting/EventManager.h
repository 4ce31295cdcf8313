#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/ticks/ITickObject.h"
#include "engine/script/ScriptFunction.h"

namespace orvane {

/// Passes named events to script listeners, which are kept under a context (any value but nil), an event name and a
/// tag. It outlives script restarts. `Dispatch` may be called from any thread, the rest on the main thread only.
class EventManager final : public ITickObject {
public:
    /// For a native object: `ScriptValue::Of(this)`.
    using Context = engine::ScriptValue;
    /// None is a tag like any other, and no event's name.
    using Name = std::optional<std::string>;
    /// A listener's one argument: a sequence, or nil.
    using Data = std::optional<std::vector<engine::ScriptValue>>;

    static EventManager& instance();

    /// Lists the bus among the shell's tick objects. Nothing steps those: the scripts call `Update`.
    void Init();

    /// Refuses, with an error line, a tag that a live listener of that event holds.
    static bool AddListener(const Context& context, const Name& eventName, const Name& tag,
                            const engine::ScriptFunction& listener, bool isOnce = false);
    static bool RemoveListener(const Context& context, const Name& eventName, const Name& tag);
    /// A listener whose function was disposed does not count.
    static bool HasListener(const Context& context, const Name& eventName, const Name& tag);
    bool HasEventListener(const Context& context, const Name& eventName, const Name& tag);

    /// Calls the event's listeners now, in the order added; false when it has none.
    static bool Trigger(const Context& context, const Name& eventName, const Data& data = {});
    /// Queues the event for `Update`; false when the context has no listener for any event. A native caller may give
    /// a token, which the event holds until it has been triggered or dropped, so that the caller can count what waits.
    static bool Dispatch(Context context, Name eventName, Data data = {}, std::shared_ptr<void> token = nullptr);

    /// Triggers, in order, the events queued when it began, and then those that its listeners queue meanwhile. What
    /// other threads queue meanwhile waits for the next call, so that a thread which queues without end cannot keep a
    /// frame from ending. A call made while a pass runs, from a listener or from what it calls, returns at once and
    /// leaves to the pass all that it would have triggered: the listener's own events come once it has returned. So
    /// listeners nest no deeper however many events wait, and the limit bounds the whole pass. Each thread's events
    /// keep their order: what a pass that the limit stops leaves of its listeners' events comes before all that the
    /// main thread queues later. A call nested too deep for a listener to be called takes no event, and says so in an
    /// error line. Now and then it drops the disposed listeners.
    void Update() override;

    /// Seconds of frame time between two purges of disposed listeners, and since the last.
    float weakReferenceGCDelay = 30;
    float weakReferenceGCTime = 0;
    /// With the limit on, each event counts as one frame's time, and `Update` stops once they exceed the budget.
    bool LimitQueueProcesing = false;
    float QueueProcessTime = 0;

private:
    struct EventReference {
        engine::ScriptFunction listener;
        Name tag;
        bool isOnce;
        bool called = false;
    };
    struct Event {
        Context context;
        Name name;
        Data data;
        std::shared_ptr<void> token;
    };
    using Listeners = std::vector<std::shared_ptr<EventReference>>;

    EventManager() = default;

    Listeners ListenersOf(const Context& context, const Name& eventName);
    bool IsPassRunning();
    /// Triggers the pass's events; false when the limit stopped it.
    bool RunPass(float delta);
    void BeginPass();
    void EndPass();
    /// The next event of the running pass: of its share of the queue, and then of what its listeners queued; none once
    /// it has handled both.
    std::optional<Event> TakeEvent();
    /// Moves what the listeners queued, and the pass left, into the queue right behind the pass's share, and makes it
    /// part of that share. Under the lock.
    void PutBackListenersEvents();
    void Purge();

    std::mutex lockObject_;  ///< guards the rest, and is never held while a listener runs
    std::unordered_map<Context, std::map<Name, Listeners>> listenerTable_;  ///< holds no empty entry
    std::deque<Event> eventQueue_;
    std::deque<Event> listenersEvents_;  ///< what the main thread queues while a pass runs: its listeners' events
    // The events of the queue are numbered from 1 in the order queued, so its front is the one after the last taken.
    std::uint64_t queued_ = 0;
    std::uint64_t taken_ = 0;
    std::uint64_t passEnd_ = 0;  ///< the last event of the running pass's share, fixed as it began
    bool passRunning_ = false;   ///< at most one, since a call of `Update` during a pass runs none
};

}  // namespace orvane
