#include "app/Threader.h"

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
            Start(std::move(job));
            return;
        }
        funcs_.push_back(std::move(job));
        if (!std::exchange(hasWorker_, true)) Start([this] { Work(); });
    }

    void Clear() {
        // Both are destroyed outside the lock, which the threads may need in order to end.
        std::vector<Threader::Job> dropped;
        std::vector<std::jthread> ending;
        const std::lock_guard lock(mutex_);
        dropped.swap(funcs_);
        ending.swap(threads_);
        hasWorker_ = false;
        for (auto thread = ending.rbegin(); thread != ending.rend(); ++thread) thread->request_stop();
    }

private:
    Jobs() : atShutdown_(engine::FrameLoop::At(engine::Stage::Shutdown, [this] { Clear(); })) {}
    ~Jobs() { Clear(); }

    void Start(Threader::Job job) {
        threads_.push_back(engine::StartThread([job = std::move(job)](std::stop_token stop) {
            jobStop = std::move(stop);
            if (!jobStop.stop_requested()) job();
        }));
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
    bool hasWorker_ = false;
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
