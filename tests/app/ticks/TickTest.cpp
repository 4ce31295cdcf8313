/*
 * Steps timers by hand through TickManager, then checks the server clock from C++ and from
 * scripts, and last a component that hides its object for a while. Timers from Make() add their
 * letter to fired_, and Step() runs one pass and takes the letters out, so the returned string is
 * the firing order of that pass. The clock tests set the process's time zone before they read
 * dates and count frames, because the clock moves on with them.
 */
#include <cstdlib>
#include <ctime>
#include <memory>

#include "app/ticks/Delay.h"
#include "app/ticks/TickManager.h"
#include "app/ticks/TimeManager.h"
#include "app/ticks/Timer.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

class TickTest : public EngineTest {
protected:
    /// Fires in every step, and notes its name.
    std::unique_ptr<Timer> Make(
        char name, std::function<void()> then = [] {}) {
        auto timer = std::make_unique<Timer>(0, 0);
        // `then` runs before the letter is added, so a timer whose `then` throws leaves no letter.
        timer->timerHandler = [this, name, then](float /*delta*/) {
            then();
            fired_ += name;
        };
        return timer;
    }

    std::string Step(float delta = 1) {
        TickManager::ins().Update(delta);
        return std::exchange(fired_, "");
    }

    std::string fired_;
};

TEST_F(TickTest, TimerCarriesTheRestOverAndEndsAfterItsRepeats) {
    Timer timer(1, 3);
    timer.timerHandler = [&](float delta) { fired_ += engine::FloatText(delta); };
    timer.completeHandler = [&] { fired_ += " done"; };

    // The time must exceed the interval of 1 to fire. The sums are 0.75, 1.5 (fires, 0.5 left),
    // 1.25 (fires, 0.25 left), exactly 1 (does not fire) and 1.75 (fires for the third time and
    // completes).
    for (const char* expected : {"", "0.75", "0.75", "", "0.75 done"}) EXPECT_EQ(Step(0.75F), expected);
    // A finished timer is still listed after its last call, and the next pass takes it out without
    // firing it.
    EXPECT_TRUE(TickManager::ins().IsRegister(&timer));
    EXPECT_EQ(Step(5), "");
    EXPECT_FALSE(TickManager::ins().IsRegister(&timer));
}

TEST_F(TickTest, NewestRunsFirstAndAPausedOneKeepsItsPlace) {
    const auto a = Make('a'), b = Make('b'), c = Make('c');
    b->isPause = true;
    EXPECT_EQ(Step(), "ca");
    EXPECT_EQ(b->time, 0);
    b->isPause = false;
    // Registering again adds a second entry at the front and leaves the old one in place, so a
    // runs twice in one pass.
    a->Register();
    EXPECT_EQ(Step(), "acba");
}

TEST_F(TickTest, APassSurvivesWhatItsTicksDoToTheList) {
    std::unique_ptr<Timer> late, self;
    const auto a = Make('a'), invalidated = Make('i');
    auto destroyed = Make('d');
    const auto thrower = Make('t', [] { throw std::runtime_error("broken tick"); });
    // The order is s, t, d, i, a. The first tick takes i and d out before their turn, adds l, and
    // destroys the very timer that is running, whose handler must still add its letter. The new l
    // waits for the next pass, and the exception from t is logged without stopping a.
    self = Make('s', [&] {
        TickManager::ins().UnRegister(invalidated.get());
        destroyed.reset();
        late = Make('l');
        self.reset();
    });

    EXPECT_EQ(Step(), "sa");
    EXPECT_FALSE(TickManager::ins().IsRegister(invalidated.get()));
    EXPECT_EQ(Step(), "la");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken tick"), HasSubstr("broken tick")));
}

TEST_F(TickTest, ServerClockRunsOnFromItsAnchor) {
    // POSIX turns the sign round, so "ICT-7" is seven hours ahead of UTC.
    setenv("TZ", "ICT-7", 1);
    tzset();
    TimeManager& clock = TimeManager::instance();
    RunFrames(3);
    clock.SetStartupTime(86'400'900);
    // 48 steps of 1/32 second are 1500 ms, counted from the anchor and not from the start of the
    // run: 86'400'900 + 1500 = 86'402'400.
    RunFrames(48);

    EXPECT_EQ(clock.nowMillisecond(), 86'402'400);
    // The seconds of the anchor, 86'400, and of the time since, 1, are cut separately before they
    // are added. The differences below are cut towards zero: -1900 ms gives -1.
    EXPECT_EQ(clock.nowSecond(), 86'401);
    EXPECT_EQ(clock.GetSecondSinceStartup(86'399'000), -1);
    EXPECT_EQ(clock.GetNowSecondSince(86'400'000), 2);
    EXPECT_EQ(clock.GetServerDateTime().Text("yyyy-MM-dd HH:mm:ss.fff"), "1970-01-02 07:00:02.400");
    EXPECT_THROW(clock.GetNowMillisecondSince(INT64_MIN), std::out_of_range);
}

using ServerClockTest = ScriptTest;

TEST_F(ServerClockTest, ScriptsAnchorTheClockAndReadItsDates) {
    setenv("TZ", "ICT-7", 1);
    tzset();
    RunFrames(3);
    Run("clock = TimeManager.instance clock:SetStartupTime(86400900)");
    RunFrames(48);

    EXPECT_EQ(TimeManager::instance().startupTime(), 86'400'900);
    for (const char* truth : {
             "clock == TimeManager.instance and clock.startupTime == 86400900",
             "clock.nowMillisecond == 86402400 and clock.nowSecond == 86401",
             "clock:GetMillisecondSinceStartup(86399000) == -1900 and clock:GetSecondSinceStartup(86399000) == -1",
             "clock:GetNowMillisecondSince(86400000) == 2400 and clock:GetNowSecondSince(86400000) == 2",
             "clock:GetServerDateTime():Text('yyyy-MM-dd HH:mm:ss.fff') == '1970-01-02 07:00:02.400'",
             "clock:GetDateTime(1500).milliseconds == 25201500 and clock:GetDateTime(0) ~= clock:GetDateTime(1)",
         }) {
        EXPECT_TRUE(Eval<bool>(truth)) << truth;
    }
    // The number is passed as text, and the refused call leaves the earlier anchor in force.
    EXPECT_THAT(ErrorOf("clock:SetStartupTime('-9223372036854775808')"), HasSubstr("TimeManager.SetStartupTime"));
    EXPECT_EQ(TimeManager::instance().startupTime(), 86'400'900);
}

TEST_F(TickTest, DelayHidesItsHierarchyAndThenShowsAllOfIt) {
    const auto root = engine::SceneObject::Create("Flash");
    const auto child = engine::SceneObject::Create("Spark", root.Get());
    root->Add<Delay>()->delayTime = 4 * kStep;

    RunFrames(4);
    // Parent and child are each switched off themselves; the child is not merely hidden by its
    // parent. IsActive() below needs the whole chain to be on, so asking the child covers both.
    EXPECT_FALSE(root->IsActiveSelf() || child->IsActiveSelf());
    RunFrames();
    EXPECT_TRUE(child->IsActive());
}

}  // namespace
}  // namespace orvane::test
