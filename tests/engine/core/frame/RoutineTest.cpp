/*
 * Checks coroutines and delayed calls that belong to a component. The routines below note the
 * frame number at each step, so a test can compare the frames on which waits ended. Others fail,
 * loop forever or wait for an inner routine, to show how an end spreads between a routine, the one
 * awaiting it and their owner.
 */
#include "engine/core/frame/Clock.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class Host : public Component {};

class RoutineTest : public EngineTest {
protected:
    Routine Waits() {
        Mark();
        co_await NextFrame();
        Mark();
        co_await EndOfFrame();
        Mark();
        co_await Seconds(2 * kStep);
        Mark();
        co_await RealSeconds(2 * kStep);
        Mark();
    }

    // The shared pointer lives in the coroutine's own frame, so its use count tells when that
    // frame has been freed.
    Routine MarksForever(std::shared_ptr<int> /*held*/, std::function<void()> eachFrame) {
        while (true) {
            co_await NextFrame();
            Mark();
            eachFrame();
        }
    }

    static Routine Fails() {
        // The wait moves the failure out of Start and into a running frame.
        co_await NextFrame();
        throw std::runtime_error("fizzled");
    }

    Routine Awaits(Routine inner) {
        co_await inner;
        Mark();
    }

    void Mark() { frames.push_back(Clock::Frame()); }

    std::vector<std::int64_t> frames;
    Ref<Host> host = SceneObject::Create("host")->Add<Host>();
};

TEST_F(RoutineTest, EachWaitEndsOnItsFrameAndOnlyGameTimeFollowsTheTimeScale) {
    Clock::SetTimeScale(0.5F);
    host->SetEnabled(false);
    const TaskHandle task = host->Start(Awaits(Waits()));
    RunFrames(10);
    // Start runs at once up to the first wait: 0. The next frame and its end are both 1. Two steps
    // of game time at half speed take four frames, 1 + 4 = 5, and two of real time take two, 5 + 2
    // = 7. The last 7 is the outer routine, resumed on the same frame.
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 5, 7, 7));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(RoutineTest, AFailureEndsTheRoutinesThatWaitForIt) {
    host->Start(Awaits(Fails()));
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("fizzled"));
    // Awaits marks after its wait, so an empty list shows that it was ended and not resumed.
    EXPECT_THAT(frames, IsEmpty());
}

TEST_F(RoutineTest, ARoutineEndsAndLetsGoWhenItsOwnerDoesFromOutsideOrWithin) {
    TaskHandle task;
    // Host and task are captured by reference, since each round replaces them.
    const std::function<void()> endings[] = {[&] { host->Owner().DestroyNow(); }, [&] { task.Stop(); },
                                             [&] { host->Owner().SetActive(false); }, [&] { host->StopRoutines(); }};
    for (const auto& end : endings) {
        for (const bool fromWithin : {false, true}) {
            const auto held = std::make_shared<int>();
            frames.clear();
            host = SceneObject::Create("host")->Add<Host>();
            task = host->Start(Awaits(MarksForever(
                held, fromWithin ? end : [] {})));
            RunFrames();
            if (!fromWithin) end();
            // Just the test's own pointer is left, so inner and outer routine are freed, even
            // where the loop itself made the call that ended it.
            EXPECT_EQ(held.use_count(), 1);
            RunFrames(2);
            EXPECT_EQ(frames.size(), 1U);
        }
    }
}

TEST_F(RoutineTest, AnInactiveObjectStartsNoRoutineButItsDelayedCallsRun) {
    host->Owner().SetActive(false);
    EXPECT_FALSE(host->Start(Waits()).IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'host' is inactive")));

    host->CallRepeatedly(2 * kStep, 2.5F * kStep, [&] { Mark(); });
    host->CallAfter(10 * kStep, [&] { host->StopCalls(); });
    RunFrames(20);
    // Calls fall due at 2, 4.5, 7 and 9.5 steps and run on the first frame at or after that. The
    // interval counts from the due time, not from the late call, or the third would come on 8. The
    // stop on 10 prevents the one due at 12.
    EXPECT_THAT(frames, ElementsAre(2, 5, 7, 10));
}

}  // namespace
}  // namespace orvane::test
