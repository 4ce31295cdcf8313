#pragma once

#include <atomic>
#include <functional>
#include <stop_token>

namespace orvane {

/// Runs long work away from the main thread: on one shared worker, in the order given, or on a thread of its own.
/// What a job throws is logged, and the next job runs. The main thread and the jobs themselves may add jobs.
class Threader {
public:
    using Job = std::function<void()>;

    /// The milliseconds that the shared worker sleeps after a batch of jobs, and when it has found none.
    static inline std::atomic<int> theadSleepFunc = 10;
    static inline std::atomic<int> theadSleepStep = 200;

    /// Returns at once. A lone job's thread is joined in the first frame after the job has returned.
    static void RunFunc(Job job, bool aloneThread = false);

    /// Drops the jobs that wait, asks the running ones to stop, and returns when they have, so that nothing writes to
    /// their files any more. It also happens at shutdown. Main thread only.
    static void Clear();

    /// How the job on this thread learns of `Clear`: it asks between units of work, and sleeps with `engine::SleepFor`.
    /// Outside a job the token never stops.
    static std::stop_token StopToken();
};

}  // namespace orvane
