/*
 * Registers Lua listeners and coroutines with the frame loop, runs a set number of frames and
 * compares what was noted with the expected sequence. Each note joins a word to Clock.frame, so
 * one string shows both the order of the calls and the frame of each. Errors raised in callbacks
 * are collected through TakeErrors.
 */
#include "engine/script/binding/Binder.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

class LooperTest : public ScriptTest {
protected:
    LooperTest() { Run("notes = {}; function note(what) notes[#notes + 1] = what .. Clock.frame end"); }

    static std::string Notes() { return Eval<std::string>("table.concat(notes, ' ')"); }
};

// The listeners are added in the reverse of the expected order, so the phases decide and not the
// registration. Fixed steps do not match frames one to one: frame 2 holds two and frame 3 holds
// one. Each assert stands before its note, so a wrong delta would leave the note out.
TEST_F(LooperTest, EventsComeInFrameOrderWithTheirDelta) {
    RunFrames();
    Run("Looper.OnLateFrame(function() note 'late' end)\n"
        "Looper.OnFrame(function(delta) assert(delta == Clock.delta); note 'frame' end)\n"
        "Looper.OnFixedStep(function(delta) assert(delta < 0.021); note 'fixed' end)");
    RunFrames(2);
    EXPECT_EQ(Notes(), "fixed2 fixed2 frame2 late2 fixed3 frame3 late3");
}

// The first listener ends itself and the second during frame 1, so the second makes no note and
// boom is logged once. The listener it adds waits for frame 2, and its error does not keep the
// third from running.
TEST_F(LooperTest, AListenerMayFailEndOrAddOthers) {
    // Both locals are declared ahead so that the closure captures them; inside its own initialiser
    // a new local would not be visible yet.
    Run("local stopFirst, stopSecond\n"
        "stopFirst = Looper.OnFrame(function()\n"
        "    stopFirst(); stopSecond(); Looper.OnFrame(function() note 'added' end); error('boom')\n"
        "end)\n"
        "stopSecond = Looper.OnFrame(function() note 'second' end)\n"
        "Looper.OnFrame(function() note 'third' end)");
    RunFrames(2);
    EXPECT_EQ(Notes(), "third1 third2 added2");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test:3: boom")));
}

// The body runs at once up to its first wait, hence a0. Waits of one and two frames lead to 1 and
// 3, and 4 / 32 of a second takes four frames to 7. A wait of zero seconds still yields until the
// next frame, 8.
TEST_F(LooperTest, CoroutinesWakeOnTheFramesThatTheyAskFor) {
    Run("coroutine.start(function(name)\n"
        "    note(name); coroutine.waitFrames(); note(name); coroutine.waitFrames(2); note(name)\n"
        "    coroutine.waitSeconds(4 / 32); note(name); coroutine.waitSeconds(0); note(name)\n"
        "    coroutine.waitUntil(function() return Clock.frame >= 11 end); note(name); error('boom')\n"
        "end, 'a')\n"
        "coroutine.stop(coroutine.start(function() coroutine.waitFrames(); note 'stopped' end))");
    RunFrames(12);
    EXPECT_EQ(Notes(), "a0 a1 a3 a7 a8 a11");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test:4: boom")));
}

TEST_F(LooperTest, MisuseIsAnError) {
    EXPECT_THAT(ErrorOf("Looper.OnFrame()"), HasSubstr("Looper.OnFrame: argument 1: expected function, got nil"));
    EXPECT_THAT(ErrorOf("coroutine.waitSeconds(0/0)"), HasSubstr("expected number, got NaN"));
    EXPECT_THAT(ErrorOf("coroutine.waitFrames(1)"),
                HasSubstr("test:1: coroutine.waitFrames: only a coroutine can wait"));
}

// The error function itself serves as a listener, so one further call after the stop would log an
// error. The waiting coroutine would do the same if it woke.
TEST_F(LooperTest, NothingRunsOnceAListenerHasTornTheHostDown) {
    engine::Binder::Instance().Table("Native").Static("Stop", &StopScripts);
    Machine().Bind();
    Run("Looper.OnFrame(function() Native.Stop() end); Looper.OnFrame(error); Looper.OnLateFrame(error)\n"
        "coroutine.start(function() coroutine.waitFrames(); error('woken') end)");
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace orvane::test
