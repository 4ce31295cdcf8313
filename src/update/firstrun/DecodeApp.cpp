/*
 * Brings the packaged files into the cache root in one of two ways, each advanced by its own poll.
 * Either the device side does the work and the poll interprets its status text, or a reader on the
 * main thread loads the files and passes their bytes through a queue to a writing thread. One
 * static state holds the callbacks and whichever copy is running. Each copy leaves that state
 * before its last callback runs, so that the callback finds the way free to start another.
 */
#include "update/firstrun/DecodeApp.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "app/config/GameConfig.h"
#include "assets/AssetConst.h"
#include "engine/core/Files.h"
#include "engine/core/Threads.h"
#include "engine/core/frame/Application.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/web/Download.h"
#include "platform/reports/LogHelp.h"
#include "update/JobReport.h"

namespace orvane {
namespace {

constexpr int kPollsBeforeError = 10;
constexpr int kFailuresBeforeSkip = 6;
constexpr int kCopyFrameRate = 60;

/// Writes files to the cache root on a thread, in the order given.
class Writer {
public:
    void Add(std::string name, std::string bytes) {
        const std::scoped_lock lock(mutex_);
        queue_.emplace_back(std::move(name), std::move(bytes));
        changed_.notify_one();
    }

    /// The report finishes once the queue has run empty after this.
    void Close() {
        // The poll repeats this call on each pass once all has been read, which changes nothing
        // after the first.
        const std::scoped_lock lock(mutex_);
        closed_ = true;
        changed_.notify_one();
    }

    JobReport report;

private:
    using File = std::pair<std::string, std::string>;

    // Answers nothing when the queue is closed and empty, or when a stop is requested. Closing
    // alone loses no file, since what is still queued is handed out first; a stop abandons the
    // queue.
    std::optional<File> Take(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, stop, [this] { return closed_ || !queue_.empty(); });
        // The wait also returns on a stop request, possibly with an empty queue, so both are
        // checked before the front is touched.
        if (queue_.empty() || stop.stop_requested()) return std::nullopt;
        File file = std::move(queue_.front());
        queue_.pop_front();
        return file;
    }

    void Run(const std::stop_token& stop) {
        // A failed write leaves the loop, so the files behind it in the queue are not written and
        // the report carries the error in place of a finish.
        try {
            while (const std::optional<File> file = Take(stop)) WriteToCacheRoot(file->first, file->second);
            report.Finish();
        } catch (const std::exception& error) {
            report.Fail(error.what());
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<File> queue_;
    bool closed_ = false;
    // Must stay the last member: the thread uses all the others as soon as it starts, and as the
    // first to be destroyed it is stopped and joined while they still exist.
    std::jthread thread_ = engine::StartThread([this](const std::stop_token& stop) { Run(stop); });
};

struct DeviceCopy {
    std::vector<std::string> names;
    // Empty while the copy runs; once set, `Update` only counts polls and no longer asks for the
    // status.
    std::string failure;
    int pollsSinceFailure = 0;
};

struct OwnCopy {
    explicit OwnCopy(const SizeMap& sizes) : reader(NamesIn(sizes)) {}

    PackagedFileReader reader;
    Writer writer;
    // Failed reads of all files together since the last skip; a read that succeeds does not reset
    // it.
    int failures = 0;
};

struct State {
    DecodeApp::Progress progress;
    DecodeApp::Complete complete;
    DecodeApp::Error error;
    std::optional<DeviceCopy> byDevice;
    std::optional<OwnCopy> own;
    // Ends the writing thread at the shutdown stage, instead of leaving it to the destruction of
    // static objects.
    engine::Connection shutdown = engine::FrameLoop::At(engine::Stage::Shutdown, [this] { own.reset(); });
};

State& TheState() {
    static State state;
    return state;
}

/// The device side's status, corrected when it has finished without a file that is listed.
std::string CopyStatus(const DeviceCopy& copy) {
    // An empty status means that the copy is still going on, "ok" that it has ended, and anything
    // else is the text of a failure. The files are looked up only after "ok", so the disk is not
    // searched on every poll.
    std::string status = LogHelp::instance()->GetCopyStatus();
    if (status != "ok") return status;
    for (const std::string& name : copy.names) {
        if (!engine::IsFile(AssetConst::localCacheURI() + name)) return "the package lacks " + name;
    }
    return status;
}

/// Hands the files that have been read to the writer. Answers the error of one that was skipped.
std::optional<std::string> PassOnFiles(OwnCopy& copy) {
    std::optional<std::string> skipped;
    for (const auto& [name, request] : copy.reader.TakeEnded()) {
        // Five failures in a row of the count are retried and the sixth skips its file. If ten
        // reads fail together with the count at 5, the first is skipped and the count returns to
        // 0, the next five are retried, and the seventh makes 6 but is retried too, because one
        // call can return only one error. The count stays up, so the next failure in a later call
        // is skipped.
        if (!request->HasFailed()) {
            copy.writer.Add(name, request->TakeBytes());
        } else if (++copy.failures < kFailuresBeforeSkip || skipped) {
            copy.reader.Request(name);
            // The retry has taken the place of the failed request, so asking for a further file as
            // well would raise the number in flight.
            continue;
        } else {
            copy.failures = 0;
            skipped = request->Error() + '(' + name + ')';
        }
        copy.reader.RequestNext();
    }
    // Comes after the loop, so that the last bytes are queued before the queue is closed.
    if (copy.reader.HasReadAll()) copy.writer.Close();
    return skipped;
}

}  // namespace

void DecodeApp::SetCallback(Progress progress, Complete complete, Error error) {
    TheState().progress = std::move(progress);
    TheState().complete = std::move(complete);
    TheState().error = std::move(error);
}

void DecodeApp::Start(const SizeMap& sizes) {
    LogHelp::instance()->StartCopy("And", AssetConst::localCacheURI());
    TheState().byDevice = {NamesIn(sizes)};
}

void DecodeApp::DecodeObb(const std::string& obbFile, const SizeMap& sizes) {
    LogHelp::instance()->StartUnzip(obbFile, AssetConst::localCacheURI());
    TheState().byDevice = {NamesIn(sizes)};
}

void DecodeApp::Update() {
    State& state = TheState();
    if (!state.byDevice) return;
    DeviceCopy& copy = *state.byDevice;
    if (!copy.failure.empty()) {
        // A failure noted on poll 1 is counted from 1 to 9 on polls 2 to 10, and told on poll 11.
        if (++copy.pollsSinceFailure < kPollsBeforeError) return;
        return CallCopy(state.error, std::exchange(state.byDevice, std::nullopt)->failure);
    }

    const std::string status = CopyStatus(copy);
    if (status.empty())
        return CallCopy(state.progress, LogHelp::instance()->GetCopyNum(), static_cast<int>(copy.names.size()));
    if (status != "ok") {
        copy.failure = status;
        return;
    }
    state.byDevice.reset();
    CallCopy(state.complete);
}

void DecodeApp::StartEx(const SizeMap& sizes) {
    // Replacing a running copy would join its thread and begin the list again.
    if (TheState().own) return;
    engine::Application::SetTargetFrameRate(kCopyFrameRate);
    TheState().own.emplace(sizes);
}

void DecodeApp::UpdateEx() {
    State& state = TheState();
    if (!state.own) return;
    const JobReport::State written = state.own->writer.report.Take();
    if (written.finished || written.error) {
        // Joins the writing thread and must precede the callbacks, or a `StartEx` made from one of
        // them would be ignored.
        state.own.reset();
        engine::Application::SetTargetFrameRate(GameConfig::instance()->frameRate);
        return written.error ? CallCopy(state.error, *written.error) : CallCopy(state.complete);
    }

    const std::optional<std::string> skipped = PassOnFiles(*state.own);
    // Counts the files requested so far, not those written, so it can reach the total while the
    // last ones are still on their way. Retries do not move it.
    CallCopy(state.progress, state.own->reader.Requested(), state.own->reader.Total());
    if (skipped) CallCopy(state.error, *skipped);
}

}  // namespace orvane
