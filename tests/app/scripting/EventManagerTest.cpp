/*
 * Exercises the event bus that scripts and C++ share, where a listener belongs to a context, an
 * event name and an optional tag. Trigger calls the listeners at once, while Dispatch queues the
 * event until Update hears it. Other threads may only dispatch here; updates and listeners run on
 * the test's thread. Most tests register Lua listeners that append to the script table heard, and
 * compare the order in which the entries arrive. The threaded ones number their events and let the
 * listeners assert the sequence.
 */
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/scripting/EventManager.h"
#include "engine/core/frame/Clock.h"
#include "engine/script/modules/ByteBuffer.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using engine::ScriptValue;

class EventManagerTest : public ScriptTest {
protected:
    EventManagerTest() { Prepare(); }

    // Kept apart from the constructor because a restart of the scripts loses these globals and
    // they have to be made again. ear builds a listener that notes its name and the joined data,
    // so ear 'first' called with {1, 'x'} adds "first1x"; an event without data adds the name
    // alone.
    static void Prepare() {
        Run("bus, context, heard = EventManager, {}, {}\n"
            "function ear(name) return function(data) heard[#heard + 1] = name .. table.concat(data or {}) end end");
    }
    static std::string TakeHeard() {
        // The text is joined before the second expression empties the table, so each call returns
        // what was heard since the last one.
        return Eval<std::string>("table.concat(heard, ' '), table.foreachi(heard, function(i) heard[i] = nil end)");
    }
};

using EventManagerThreads = EventManagerTest;

TEST_F(EventManagerTest, ATagIsHeldByOneListener) {
    // A nil and an empty tag both mean untagged, and such listeners don't exclude each other. Tag
    // 'a' may be used again in another context, but in the same context and event the second one
    // is refused and the first stays. Trigger returns false when nobody listens or when it gets no
    // arguments.
    Run("assert(bus.AddListener(context, 'hit', 'a', ear 'first') and bus.AddListener(context, 'hit', nil, ear "
        "'untagged'))\n"
        "assert(bus.AddListener(context, 'hit', '', ear 'empty') and bus.AddListener({}, 'hit', 'a', ear "
        "'elsewhere'))\n"
        "assert(not bus.AddListener(context, 'hit', 'a', ear 'second'))\n"
        "assert(bus.HasListener(context, 'hit') and not bus.instance:HasEventListener(context, 'hit', 'b'))\n"
        "assert(bus.Trigger(context, 'hit', {1, 'x'}) and not bus.Trigger(context, 'miss') and not bus.Trigger())");
    EXPECT_EQ(TakeHeard(), "first1x untagged1x empty1x");
    EXPECT_THAT(TakeErrors(), ElementsAre("Event Manager: Listener: ScriptFunction is already in list for event: hit"));
}

TEST_F(EventManagerTest, AnIncompleteListenerIsRefused) {
    // 0/0 is NaN, which Lua can't use as a table key, so it is no more a context than nil is. The
    // last case lacks the listener itself.
    for (const char* arguments : {"nil, 'hit', 'a', print", "0/0, 'hit', 'a', print", "context, nil, 'a', print",
                                  "context, '', 'a', print", "context, 'hit', 'a'"}) {
        EXPECT_FALSE(Eval<bool>(engine::Format("bus.AddListener({0})", arguments))) << arguments;
        EXPECT_THAT(TakeErrors(),
                    ElementsAre("Event Manager: AddListener failed due to no listener or event name specified."));
    }
    // The refused calls must leave nothing behind: the context still counts as unknown.
    EXPECT_FALSE(Eval<bool>("bus.Dispatch(context, 'hit')"));
}

TEST_F(EventManagerTest, APassIsNotDisturbedByItsListeners) {
    // A pass works on the listeners present when it began. So 'removed' still hears the first
    // event although it was taken off meanwhile, and 'added' hears only the second. The error from
    // 'once' stops neither the others nor its own removal after one call.
    Run("bus.AddListener(context, 'hit', 'once', function()\n"
        "    ear 'once' (); bus.RemoveListener(context, 'hit', 'removed'); bus.AddListener(context, 'hit', 'added', "
        "ear 'added')\n"
        "    error('boom')\n"
        "end, true)\n"
        "bus.AddListener(context, 'hit', 'removed', ear 'removed'); bus.AddListener(context, 'hit', 'kept', ear "
        "'kept')\n"
        "bus.Trigger(context, 'hit', {1}); bus.Trigger(context, 'hit', {2})");
    EXPECT_EQ(TakeHeard(), "once removed1 kept1 kept2 added2");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));

    // The listener triggers its own event, so a one-time listener has to be gone before it is
    // called; otherwise this would recurse.
    Run("bus.AddListener(1, 'echo', nil, function() ear 'echo' (); bus.Trigger(1, 'echo') end, true); bus.Trigger(1, "
        "'echo')");
    EXPECT_EQ(TakeHeard(), "echo");
}

TEST_F(EventManagerTest, DispatchedEventsWaitForUpdate) {
    // Dispatch asks only whether the context has listeners at all: 'unheard' is accepted, the new
    // table is not. 'fall' gets its listener here, before it is dispatched.
    Run("bus.AddListener(context, 'hit', 'a', function(data) ear 'hit' (data); bus.Dispatch(context, 'fall') end)\n"
        "assert(bus.Dispatch(context, 'hit', {1}) and bus.Dispatch(context, 'unheard') and not bus.Dispatch({}, "
        "'hit'))\n"
        "bus.AddListener(context, 'fall', 'a', ear 'fall')");
    // Running frames doesn't drive the bus; only a call of Update does.
    RunFrames();
    EXPECT_EQ(TakeHeard(), "");
    Run("bus.instance:Update()");
    // 'fall' was dispatched by the listener of 'hit' and is still heard in the same Update.
    EXPECT_EQ(TakeHeard(), "hit1 fall");

    EXPECT_TRUE(Eval<bool>("bus.RemoveListener(context, 'hit', 'a') and not bus.RemoveListener(context, 'fall', 'b')"));
    // With its last listener gone the context is forgotten, and Dispatch refuses it.
    EXPECT_TRUE(Eval<bool>("bus.RemoveListener(context, 'fall', 'a') and not bus.Dispatch(context, 'fall')"));
}

TEST_F(EventManagerTest, AnEventHoldsItsTokenUntilItHasBeenTriggeredOrDropped) {
    Run("bus.AddListener(context, 'hit', 'a', function() held = 'still held' end)");
    const auto context = Eval<ScriptValue>("context");
    auto queued = std::make_shared<int>();
    auto dropped = std::make_shared<int>();
    const std::weak_ptr<int> queuedToken = queued;
    const std::weak_ptr<int> droppedToken = dropped;
    // The token must be moved in. A copy left in the test would keep it alive, and the weak
    // pointer would then say nothing about the event.
    EXPECT_TRUE(EventManager::Dispatch(context, "hit", {}, std::move(queued)));
    EXPECT_FALSE(EventManager::Dispatch("nobody", "hit", {}, std::move(dropped)));
    // A refused event lets its token go at once, without waiting for an Update.
    EXPECT_TRUE(droppedToken.expired());
    RunFrames();
    EXPECT_FALSE(queuedToken.expired());
    EventManager::instance().Update();
    EXPECT_TRUE(Eval<bool>("held == 'still held'") && queuedToken.expired());
}

TEST_F(EventManagerTest, TheLimitCountsEachEventAsAFrame) {
    // A frame has to pass first, so that the clock has a step to charge for each event.
    RunFrames();
    Run("bus.AddListener(context, 'hit', 'a', ear ''); for i = 0, 9 do bus.Dispatch(context, 'hit', {i}) end\n"
        "bus.instance.LimitQueueProcesing = true; bus.instance:Update()");
    // With the time limit not yet raised, the first event already uses it up, and one event is
    // heard per Update.
    EXPECT_EQ(TakeHeard(), "0");
    Run("bus.instance.QueueProcessTime = 2 * Clock.delta; bus.instance:Update()");
    // Each event is charged one frame step and the pass stops once the sum exceeds the limit:
    // after 1 and 2 it is at most two steps, after 3 it is three.
    EXPECT_EQ(TakeHeard(), "1 2 3");
    EXPECT_EQ(EventManager::instance().weakReferenceGCTime, 0);
}

TEST_F(EventManagerTest, ALimitedPassLeavesItsListenersEventsAheadOfLaterOnes) {
    RunFrames();
    Run("bus.AddListener(context, 'hit', 'a', function(data)\n"
        "    ear 'hit' (data); bus.Dispatch(context, 'echo', data)\n"
        "end)\n"
        "bus.AddListener(context, 'echo', 'a', ear 'echo'); bus.AddListener(context, 'later', 'a', ear 'later')\n"
        "for i = 1, 3 do bus.Dispatch(context, 'hit', {i}) end\n"
        "bus.instance.LimitQueueProcesing = true\n"
        "for i = 1, 4 do bus.instance:Update(); bus.Dispatch(context, 'later', {i}) end\n"
        "bus.instance.LimitQueueProcesing = false; bus.instance:Update()");
    // One event is heard per limited Update. The first three take the hits, and each leaves its
    // echo in the queue before the script adds its 'later'; the fourth takes echo1. The unlimited
    // Update then hears the rest in the order they were queued, so echo2 stays ahead of later2.
    EXPECT_EQ(TakeHeard(), "hit1 hit2 hit3 echo1 later1 echo2 later2 echo3 later3 later4");
}

TEST_F(EventManagerTest, AnUpdateFromAListenerLeavesItsEventsToThePassThatRunsIt) {
    RunFrames();
    Run("bus.AddListener(context, 'hit', 'a', function(data)\n"
        "    ear 'hit' (data); bus.Dispatch(context, 'echo', data); bus.instance:Update(); ear 'back' (data)\n"
        "end)\n"
        "bus.AddListener(context, 'echo', 'a', ear 'echo')\n"
        "for i = 1, 3 do bus.Dispatch(context, 'hit', {i}) end; bus.instance:Update()");
    // An Update called from a listener returns without hearing anything, which is why "back1"
    // follows "hit1" directly. The echoes wait for the outer pass, behind the hits that were
    // queued before them.
    EXPECT_EQ(TakeHeard(), "hit1 back1 hit2 back2 hit3 back3 echo1 echo2 echo3");
    // The frame's time counts once, however many calls it holds.
    EXPECT_EQ(EventManager::instance().weakReferenceGCTime, engine::Clock::Delta());

    // The pass's budget holds for what it hears on behalf of its listeners' calls.
    Run("bus.instance.LimitQueueProcesing, bus.instance.QueueProcessTime = true, 2 * Clock.delta\n"
        "for i = 1, 3 do bus.Dispatch(context, 'hit', {i}) end; bus.instance:Update()");
    // Three hits use up the budget of two steps, as the sum passes it only with the third, so the
    // echoes stay for the next Update.
    EXPECT_EQ(TakeHeard(), "hit1 back1 hit2 back2 hit3 back3");
    Run("bus.instance:Update()");
    EXPECT_EQ(TakeHeard(), "echo1 echo2 echo3");
}

TEST_F(EventManagerTest, AnUpdateTooDeepToCallListenersLeavesTheEventsQueued) {
    // Each listener triggers one more, until the calls are refused; the deepest that ran updates the bus.
    Run("bus.AddListener(context, 'hit', 'a', ear 'hit')\n"
        "bus.AddListener(context, 'deeper', 'a', function(data)\n"
        "    local level = data[1]; deepest = level; bus.Trigger(context, 'deeper', {level + 1})\n"
        "    if deepest == level then bus.Dispatch(context, 'hit', {level}); bus.instance:Update() end\n"
        "end)\n"
        "bus.Dispatch(context, 'hit', {0}); bus.Trigger(context, 'deeper', {1})");
    // Each level overwrites deepest before it triggers the next, so only the innermost listener
    // that ran finds its own level there. Its Update can't call listeners at that depth and has to
    // report this while keeping both events: the first hit and the one just added.
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nest too deeply"), HasSubstr("Update is nested too deeply")));
    Run("bus.instance:Update()");
    EXPECT_EQ(TakeHeard(), "hit0 hit" + std::to_string(Eval<int>("deepest")));
}

TEST_F(EventManagerTest, ListenersOfEarlierScriptsHoldNoTagAndArePurged) {
    // Both contexts, a native object and a string, mean the same thing to the new scripts as to
    // the old ones, which a Lua table would not.
    Run("bus.AddListener(bus.instance, 'hit', 'a', ear 'old'); bus.AddListener('idle', 'hit', 'a', ear 'old')");
    StartScripts();
    Prepare();
    // The old listener no longer counts, so tag 'a' is free again. Trigger on 'idle' still returns
    // true, though nothing is heard, since the dead entry has not been purged.
    Run("assert(not bus.HasListener(bus.instance, 'hit', 'a') and bus.AddListener(bus.instance, 'hit', 'a', ear "
        "'new'))\n"
        "assert(bus.Trigger('idle', 'hit'))");

    RunFrames();
    Run("for frame = 1, 30 * 32 do bus.instance:Update() end");
    // The stale entry has survived the 960 updates and still lets an event be queued. One more
    // Update purges it, while the other context keeps its live listener.
    EXPECT_TRUE(EventManager::Dispatch("idle", "hit"));
    EXPECT_TRUE(EventManager::Dispatch(ScriptValue::Of(&EventManager::instance()), "hit"));
    EventManager::instance().Update();
    EXPECT_FALSE(EventManager::Dispatch("idle", "hit"));
    EXPECT_TRUE(Eval<bool>("bus.Trigger(bus.instance, 'hit')"));
    // One "new" comes from the queued event and one from the last Trigger; nothing is heard from
    // 'idle'.
    EXPECT_EQ(TakeHeard(), "new new");
}

TEST_F(EventManagerThreads, EveryEventOfEveryThreadArrivesInOrder) {
    constexpr int kThreads = 4;
    constexpr int kEvents = 300;
    // Order is promised per thread, not between threads, so the last number is kept for each one.
    // A lost or swapped event fails the assert before total is raised, and the count never reaches
    // 1200. The listener also adds and removes another listener by turns, so that the registry
    // changes while the threads dispatch.
    Run("last, total = {}, 0\n"
        "bus.AddListener(context, 'data', 'a', function(data)\n"
        "    local thread, number = data[1], tonumber(data[2]:ToBytes())\n"
        "    assert(number == (last[thread] or 0) + 1); last[thread], total = number, total + 1\n"
        "    if not bus.RemoveListener(context, 'other', 'b') then bus.AddListener(context, 'other', 'b', print) end\n"
        "end)\n"
        "Looper.OnFrame(function() bus.instance:Update() end)");
    // The script value is fetched on this thread before the others start, and each of them gets
    // its own copy.
    const auto context = Eval<ScriptValue>("context");

    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([context, thread] {
            for (int number = 1; number <= kEvents; ++number) {
                const auto buffer = std::make_shared<engine::ByteBuffer>(std::to_string(number));
                EventManager::Dispatch(context, "data", std::vector<ScriptValue>{thread, ScriptValue::Of(buffer)});
            }
        });
    }
    // The frames run by RunUntil call the Looper callback, and that is what updates the bus.
    EXPECT_TRUE(RunUntil([] { return Eval<int>("total") == kThreads * kEvents; }));
}

TEST_F(EventManagerThreads, AnUpdateEndsThoughAnotherThreadQueuesFasterThanTheListenersHandle) {
    // Each event takes the listener 200 us, and another comes about every 70 us, for two seconds.
    Run("count = 0\n"
        "bus.AddListener(context, 'data', 'a', function(data)\n"
        "    assert(data[1] == count + 1); count = count + 1\n"
        "    local done = os.clock() + 0.0002; while os.clock() < done do end\n"
        "end)");
    const auto context = Eval<ScriptValue>("context");
    std::atomic<int> queued = 0;
    // Declared after queued and context, so it is stopped and joined before they are destroyed; it
    // uses both by reference.
    std::jthread flood([&](const std::stop_token& stop) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < end) {
            EventManager::Dispatch(context, "data", std::vector<ScriptValue>{++queued});
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
    while (queued < 100) std::this_thread::yield();

    // An Update that ran until the queue was empty would chase the flood: two seconds at 70 us are
    // some 28,000 events, or over five seconds of listening. The pass therefore has to stop at
    // what was queued by some point. The counter is raised before the event is queued, so the
    // hundredth may miss the first pass and fall to the second.
    for (int update = 0; update < 2; ++update) {
        const auto start = std::chrono::steady_clock::now();
        EventManager::instance().Update();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << update;
    }
    EXPECT_GE(Eval<int>("count"), 100);
    EXPECT_LT(Eval<int>("count"), queued);
}

TEST_F(EventManagerThreads, AListenerThatUpdatesTheBusLosesNoEventOfAnotherThread) {
    // As a script socket's listener may, with all of its messages waiting.
    constexpr int kEvents = 20'000;
    Run("count, echoes = 0, 0\n"
        "bus.AddListener(context, 'data', 'a', function(data)\n"
        "    assert(data[1] == count + 1); count = count + 1\n"
        "    bus.Dispatch(context, 'echo', data); bus.instance:Update()\n"
        "end)\n"
        "bus.AddListener(context, 'echo', 'a', function(data) assert(data[1] == echoes + 1); echoes = echoes + 1 end)");
    const auto context = Eval<ScriptValue>("context");
    // The thread is joined at once, so all 20,000 events are waiting when the Update begins.
    std::jthread([context] {
        for (int number = 1; number <= kEvents; ++number)
            EventManager::Dispatch(context, "data", std::vector<ScriptValue>{number});
    }).join();

    // The listener calls Update for each event it hears. Were the waiting events heard inside
    // those calls, the nesting would grow with the queue; were any skipped, the asserts on the
    // sequence would fail and the counts fall short.
    Run("bus.instance:Update()");
    EXPECT_EQ(Eval<int>("count"), kEvents);
    EXPECT_EQ(Eval<int>("echoes"), kEvents);
}

TEST_F(EventManagerThreads, APassHearsItsListenersEventsAndEndsThoughAnotherThreadFloods) {
    // Each event takes the listener 200 us and makes it dispatch one of its own, and now and then update the bus from
    // within; another event comes about every 70 us.
    Run("count, echoes = 0, 0\n"
        "bus.AddListener(context, 'data', 'a', function(data)\n"
        "    assert(data[1] == count + 1); count = count + 1\n"
        "    local done = os.clock() + 0.0002; while os.clock() < done do end\n"
        "    bus.Dispatch(context, 'echo', {count})\n"
        "    if count % 50 == 0 and not nested then nested = true; bus.instance:Update(); nested = false end\n"
        "end)\n"
        "bus.AddListener(context, 'echo', 'a', function(data) assert(data[1] == echoes + 1); echoes = echoes + 1 end)");
    const auto context = Eval<ScriptValue>("context");
    struct Flood {
        std::atomic<int> queued = 0;
        std::atomic<bool> passBegun = false;
        std::atomic<int> mostAtStart = 0;  ///< of the last pass: at least as many as had been queued as it began
    };
    // Queued events may outlive the test.
    const auto flood = std::make_shared<Flood>();
    std::jthread thread([flood, context](const std::stop_token& stop) {
        // Besides the stop request, a fixed number of events bounds the flood. The counter is
        // raised before Dispatch, so it is at least the number of events in the queue.
        while (!stop.stop_requested() && flood->queued < 30'000) {
            const int number = ++flood->queued;
            // An event lets its token go once heard, so the first to go in a pass bounds what the pass may take.
            std::shared_ptr<void> token(nullptr, [flood](void*) {
                // The exchange lets only the first token released in a pass take the reading. By
                // then the pass has settled what it will take, so the count read is an upper bound
                // for it.
                if (flood->passBegun.exchange(false)) flood->mostAtStart = flood->queued.load();
            });
            EventManager::Dispatch(context, "data", std::vector<ScriptValue>{number}, std::move(token));
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
    while (flood->queued < 100) std::this_thread::yield();

    for (int update = 0; update < 3; ++update) {
        // The flag is raised before Update, so that the first event heard finds it set.
        flood->passBegun = true;
        EventManager::instance().Update();
        EXPECT_LE(Eval<int>("count"), flood->mostAtStart) << update;
        // Each data event makes its listener dispatch one echo, and equal counts mean that the
        // pass heard these too, although the other thread kept queuing events meanwhile. The
        // nested Updates, one at every fiftieth event, must not upset this.
        EXPECT_EQ(Eval<int>("echoes"), Eval<int>("count")) << update;
    }
    EXPECT_GE(Eval<int>("count"), 100);
}

}  // namespace
}  // namespace orvane::test
