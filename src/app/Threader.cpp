#include "app/Threader.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Threads.h"
#include "engine/core/frame/FrameLoop.h"

namespace orvane {
namespace {

thread_local std::stop_token jobStop;

class Jobs {
public:
    static Jobs& Instance() {
        static Jobs jobs;
        return jobs;
    }

    void Add(Threader::Job job, bool aloneThread) {
        const std::lock_guard lock(mutex_);
        if (jobStop.stop_requested()) return;  // a job that was told to stop leaves no successor
        if (aloneThread) {
            Start(std::move(job), true);
            return;
        }
        funcs_.push_back(std::move(job));
        if (!std::exchange(hasWorker_, true)) Start([this] { Work(); }, false);
    }

    void Clear() {
        // All are destroyed outside the lock, which the threads may need in order to end.
        std::vector<Threader::Job> dropped;
        std::vector<std::jthread> ending;
        std::vector<std::jthread> ended;
        const std::lock_guard lock(mutex_);
        dropped.swap(funcs_);
        ending.swap(threads_);
        ended.swap(ended_);
        hasWorker_ = false;
        for (auto thread = ending.rbegin(); thread != ending.rend(); ++thread) thread->request_stop();
    }

private:
    Jobs()
        : atFrame_(engine::FrameLoop::At(engine::Stage::Input, [this] { JoinEnded(); })),
          atShutdown_(engine::FrameLoop::At(engine::Stage::Shutdown, [this] { Clear(); })) {}
    ~Jobs() { Clear(); }

    void Start(Threader::Job job, bool alone) {
        threads_.push_back(engine::StartThread([this, alone, job = std::move(job)](std::stop_token stop) {
            jobStop = std::move(stop);
            if (!jobStop.stop_requested()) engine::Guard(job);
            if (alone) End();
        }));
    }

    /// A lone job's thread hands itself over to be joined, or each app-split load would leave one behind until `Clear`.
    /// It cannot join itself, and the thread that it is, found by its id, is surely its own while it runs.
    void End() {
        const std::lock_guard lock(mutex_);
        const auto self = std::ranges::find_if(
            threads_, [](const std::jthread& thread) { return thread.get_id() == std::this_thread::get_id(); });
        if (self == threads_.end()) return;  // `Clear` has it
        ended_.push_back(std::move(*self));
        threads_.erase(self);
    }

    /// Joins the lone threads that have ended. Their jobs have returned, so this waits only for them to exit. It runs
    /// in every frame, also while the application is paused.
    void JoinEnded() {
        std::vector<std::jthread> ended;
        {
            const std::lock_guard lock(mutex_);
            ended.swap(ended_);
        }
    }

    void Work() {
        std::chrono::milliseconds pause{};
        do {
            const std::vector<Threader::Job> batch = TakeBatch();
            for (const Threader::Job& job : batch) {
                if (jobStop.stop_requested()) return;
                engine::Guard(job);
            }
            pause =
                std::chrono::milliseconds((batch.empty() ? Threader::theadSleepStep : Threader::theadSleepFunc).load());
        } while (engine::SleepFor(pause, jobStop));
    }

    std::vector<Threader::Job> TakeBatch() {
        const std::lock_guard lock(mutex_);
        return std::exchange(funcs_, {});
    }

    std::mutex mutex_;
    std::vector<Threader::Job> funcs_;
    std::vector<std::jthread> threads_;  ///< the shared worker is one of them
    std::vector<std::jthread> ended_;    ///< lone threads whose job has returned
    bool hasWorker_ = false;
    engine::Connection atFrame_;
    engine::Connection atShutdown_;
};

}  // namespace

void Threader::RunFunc(Job job, bool aloneThread) {
    if (job) Jobs::Instance().Add(std::move(job), aloneThread);
}

void Threader::Clear() {
    Jobs::Instance().Clear();
}

std::stop_token Threader::StopToken() {
    return jobStop;
}

}  // namespace orvane
