#include <atomic>
#include <chrono>

#include "app/Threader.h"
#include "engine/core/Threads.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using namespace std::chrono_literals;
using ThreaderThreads = EngineTest;

TEST_F(ThreaderThreads, JobsRunInOrderAndOutliveOneThatThrows) {
    std::string order;
    std::atomic<bool> done = false;
    std::atomic<bool> allQueued = false;
    Threader::RunFunc([&] {
        allQueued.wait(false);
        order += engine::IsMainThread() ? '!' : 'a';
        Threader::RunFunc([&] { done = (order += 'c', true); });
    });
    Threader::RunFunc([] { throw std::runtime_error("broken job"); });
    Threader::RunFunc([&] { order += 'b'; });
    allQueued = true;
    allQueued.notify_one();

    ASSERT_TRUE(RunUntil([&] { return done.load(); }));
    EXPECT_EQ(order, "abc");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken job")));
}

TEST_F(ThreaderThreads, ClearWaitsForRunningJobsAndDropsTheRest) {
    Threader::Clear();
    std::atomic<int> started = 0;
    std::atomic<int> ended = 0;
    std::atomic<int> unwanted = 0;
    const auto endless = [&] {
        ++started;
        while (engine::SleepFor(1h, Threader::StopToken())) {
        }
        Threader::RunFunc([&] { ++unwanted; });
        ++ended;
    };
    Threader::RunFunc(endless);
    Threader::RunFunc([&] { ++unwanted; });
    Threader::RunFunc(endless, true);
    ASSERT_TRUE(RunUntil([&] { return started == 2; }));
    Threader::RunFunc([&] { ++unwanted; });

    Threader::Clear();
    EXPECT_EQ(ended, 2);

    Threader::RunFunc([&] { ++ended; });
    ASSERT_TRUE(RunUntil([&] { return ended == 3; }));
    EXPECT_EQ(unwanted, 0);
}

}  // namespace
}  // namespace orvane::test
