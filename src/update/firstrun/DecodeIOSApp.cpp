/*
 * Decrypts the packaged files on several threads, writes them to the cache root under translated
 * names, and tells the main thread through a report that is polled. The threads draw names from
 * one shared list under a mutex, so no entry is handled twice. The first failure stops the handing
 * out of names, while files already taken are still worked through. Starting a copy replaces both
 * the callbacks and any copy in progress.
 */
#include "update/firstrun/DecodeIOSApp.h"

#include <mutex>
#include <optional>

#include "assets/AssetConst.h"
#include "assets/BundleCreater.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/core/frame/FrameLoop.h"
#include "update/JobReport.h"

namespace orvane {
namespace {

constexpr int kThreadCount = 3;

class Copy {
public:
    explicit Copy(const SizeMap& sizes) : sizes_(sizes), names_(NamesIn(sizes)) {
        report.SetProgressPercent(0, static_cast<int>(names_.size()));
        for (int count = 0; count < kThreadCount; ++count) {
            threads_.push_back(engine::StartThread([this](const std::stop_token& stop) { Run(stop); }));
        }
    }

    JobReport report;

private:
    void Run(const std::stop_token& stop) {
        for (const std::string* name = nullptr; !stop.stop_requested() && (name = TakeName());) CopyFile(*name);
        const std::scoped_lock lock(mutex_);
        // The count falls from 3 to 0 as the threads leave, and the last one out finishes the
        // report, when no other file can still be in work. An empty list finishes this way too.
        if (--running_ == 0 && !failed_) report.Finish();
    }

    // The pointer stays valid without the lock, because the list is const and outlives the
    // threads.
    const std::string* TakeName() {
        const std::scoped_lock lock(mutex_);
        if (failed_ || index_ == names_.size()) return nullptr;
        // Counts files taken, not files done: taking the last of 5 reports 5 of 5 before it has
        // been copied.
        report.SetProgressPercent(static_cast<int>(index_ + 1), static_cast<int>(names_.size()));
        return &names_[index_++];
    }

    void CopyFile(const std::string& name) {
        try {
            // A size that cannot be parsed counts as 0.
            const int size = engine::ParseInt(sizes_.at(name)).value_or(0);
            std::string bytes = engine::ReadFile(engine::JoinInside(AssetConst::localStreamURI(), name));
            WriteToCacheRoot(BundleCreater::DecryptPathNewToOld(name),
                             BundleCreater::Decryption(std::move(bytes), size));
        } catch (const std::exception& error) {
            const std::string message = name + ": " + error.what();
            engine::Log::Error("DecodeIOSApp._CopyFile SetError errorMessage:{0}", message);
            const std::scoped_lock lock(mutex_);
            // Each failure is logged, but only the one that turns the flag is reported. The thread
            // then returns to its loop, where `TakeName` gives it nothing more.
            if (!std::exchange(failed_, true)) report.Fail(message);
        }
    }

    const SizeMap sizes_;
    const std::vector<std::string> names_;
    std::mutex mutex_;
    std::size_t index_ = 0;
    int running_ = kThreadCount;
    bool failed_ = false;
    // Declared last, so that the threads are joined before the list, the mutex and the report are
    // destroyed.
    std::vector<std::jthread> threads_;
};

struct State {
    DecodeIOSApp::Complete onComplete;
    DecodeIOSApp::Progress onProgress;
    DecodeIOSApp::Error onError;
    std::optional<Copy> copy;
    engine::Connection shutdown = engine::FrameLoop::At(engine::Stage::Shutdown, [this] { copy.reset(); });
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void DecodeIOSApp::StartCopy(const SizeMap& sizes, Complete onComplete, Progress onProgress, Error onError) {
    State& state = TheState();
    state.onComplete = std::move(onComplete);
    state.onProgress = std::move(onProgress);
    state.onError = std::move(onError);
    // Destroys a running copy, and so joins its threads, before the new one is built in its place.
    state.copy.emplace(sizes);
}

void DecodeIOSApp::UpdateCopy() {
    State& state = TheState();
    if (!state.copy) return;
    const JobReport::State job = state.copy->report.Take();
    if (!job.error && !job.finished) return CallCopy(state.onProgress, job.done, job.total);
    // Comes before the callbacks, so that one of them may start a new copy without having it wiped
    // out here.
    state.copy.reset();
    job.error ? CallCopy(state.onError, ErrorType::io, *job.error, UpdateState::errorCode) : CallCopy(state.onComplete);
}

}  // namespace orvane
