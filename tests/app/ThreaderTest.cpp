/*
 * Checks how queued jobs are ordered, how Clear ends them, and whether the thread of a job started
 * on its own is joined. Jobs run off the main thread and report back through atomics, which the
 * test polls with RunUntil. The helpers above the tests read the kernel's view of threads and
 * memory, because a missing join shows there and not in any result of a job.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <pthread.h>
#include <unistd.h>

#include "app/Threader.h"
#include "engine/core/Threads.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using namespace std::chrono_literals;
using ThreaderThreads = EngineTest;

/// Whether the kernel still lists the thread among the process's tasks.
bool IsLive(pid_t thread) {
    return std::filesystem::exists("/proc/self/task/" + std::to_string(thread));
}

/// The process's address space, in bytes. A thread that has ended drops out of the kernel's list of tasks, but its
/// stack stays mapped until it is joined; a joined thread's stack serves the next thread.
std::size_t MappedBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // VmSize is given in kB and stoull stops at the blank before the unit, so "VmSize:    2048
        // kB" gives 2048 * 1024 = 2097152.
        if (line.starts_with("VmSize:")) return std::stoull(line.substr(line.find_first_of("0123456789"))) * 1024;
    }
    return 0;
}

// Measures the calling thread, so it has to be called inside the job. It yields 0 when the
// attributes can't be had, which the ASSERT_GT on the stack size reports.
std::size_t OwnStackSize() {
    pthread_attr_t attributes;
    std::size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
    pthread_attr_getstacksize(&attributes, &size);
    pthread_attr_destroy(&attributes);
    return size;
}

TEST_F(ThreaderThreads, JobsRunInOrderAndOutliveOneThatThrows) {
    std::string order;
    std::atomic<bool> done = false;
    std::atomic<bool> allQueued = false;
    // The first job blocks until the others are queued, so 'c', which it queues itself, has to
    // line up behind 'b'. On the main thread it would write '!' and spoil the expected "abc".
    Threader::RunFunc([&] {
        allQueued.wait(false);
        order += engine::IsMainThread() ? '!' : 'a';
        // The comma appends 'c' before done is stored, so whoever sees done as true may read
        // order.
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
    // The loop ends only when SleepFor returns false, which the stop token has to bring about. The
    // job then tries to queue another one, and that must be dropped like those already waiting.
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
    // Nothing waits between Clear and this check, so Clear itself must return only after both
    // running jobs have ended.
    EXPECT_EQ(ended, 2);

    Threader::RunFunc([&] { ++ended; });
    ASSERT_TRUE(RunUntil([&] { return ended == 3; }));
    EXPECT_EQ(unwanted, 0);
}

TEST_F(ThreaderThreads, ALoneJobsThreadIsJoinedOnceItsJobHasReturned) {
    std::atomic<std::size_t> stack = 0;
    std::size_t mapped = 0;
    for (int job = 0; job < 8; ++job) {
        std::atomic<pid_t> thread = 0;
        // The stack size is stored before the thread's id, so a non-zero id means that the size is
        // there too.
        Threader::RunFunc([&] { thread = (stack = OwnStackSize(), gettid()); }, true);
        ASSERT_TRUE(RunUntil([&] { return thread != 0 && !IsLive(thread); }));
        RunFrames();
        // The baseline already includes the first job's stack. Were the stacks of the seven later
        // jobs left unjoined, they would add seven times the size, where less than one is allowed.
        if (job == 0) mapped = MappedBytes();
    }
    ASSERT_GT(stack, 0U);
    EXPECT_LT(MappedBytes(), mapped + stack) << "the seven later jobs ran on the first one's stack";
}

}  // namespace
}  // namespace orvane::test
