#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/web/RateFloor.h"

namespace engine {
class HttpStream;
}

namespace orvane {

/// Downloads one URL into one file, and resumes a file that is partly there. Its owner advances it: with a `Step`
/// each frame, which never waits for the network, or with `ThreadRun` on a thread, which does. Hold it in a
/// `std::shared_ptr`, and make a new one for each download.
///
/// Any thread may call it; `Pause` and `Clear` interrupt another thread's wait for the network. The callbacks run on
/// the thread that steps it, and may clear, drop or replace it. Set the fields before the start, and read them from
/// that thread.
class WebLoader : public std::enable_shared_from_this<WebLoader> {
public:
    WebLoader();
    ~WebLoader();

    /// Sets the download up, with a buffer of `bufferSize` KiB, and starts it when asked. `onComplete` hears whether
    /// the file is whole; a failure is reported on the step after `loadGap` further steps.
    void LoadAssets(std::string url, std::string savePath, std::function<void(bool whole)> onComplete, int bufferSize,
                    int loadGap, bool immediatelyStart);
    /// Sends the request, unless that has been done, and returns; the steps take the answer. Throws
    /// `engine::FileError` when the file cannot be opened; every other failure goes to the callbacks.
    void StartLoad();

    /// Takes the answer or appends what has arrived, up to one buffer, or reports the outcome; and returns at once.
    /// A server that sends nothing for `timeout` fails all the same, however the steps are spaced.
    void Step();
    /// Steps until `Clear` or a stop request, each step waiting for the answer or the next piece, up to the time-out.
    void ThreadRun(const std::stop_token& stop);

    /// Pausing closes the connection and keeps the file. Going on starts again as `StartLoad` does.
    void Pause(bool pause);
    /// Ends the loader for good. No callback runs once this has returned.
    void Clear();

    /// How many connections all loaders together may have to one host.
    static void InitWebRequest(int limitConnection);

    /// In bytes of the whole file.
    std::function<void(int done, int total)> OnUpdateProcess;
    /// Comes just before the completion with false.
    std::function<void(const std::string& message)> OnUpdateError;

    /// Milliseconds: that the server may be silent, for the answer and then between two pieces of the body; and
    /// between two steps of `ThreadRun`.
    int timeout = 10'000;
    int readSleep = 300;
    /// A body that brings less than this in any span of the setting `packRateSeconds` (30 by default), counted in
    /// turns from the answer, fails as a cut one does, so that a host which drips bytes cannot hold the file for ever.
    static constexpr std::int64_t kLeastBytes = engine::RateFloor::kLeastBytes;

    /// The failure that is being waited out.
    std::optional<std::string> error;
    /// The failure is the file's, which could not be written, so that trying another host would not help.
    bool isFileError = false;
    /// The transfer has ended, whole or failed.
    bool isDone = false;
    /// The length of the whole file, as an accepted answer gave it, and of the file so far.
    std::int64_t countLength = 0;
    std::int64_t currentLength = 0;

private:
    using Lock = std::unique_lock<std::recursive_mutex>;
    struct FileCloser {
        void operator()(std::FILE* file) const;
    };

    /// Takes `lockObj_`, without waiting for the network on another thread's account.
    Lock Interrupt();
    /// Runs a wait for the network that `stop` and `Interrupt` may end, and answers whether it succeeded. A failure is
    /// recorded; after an interruption the next step tries again.
    bool Attempt(const std::stop_token& stop, const std::function<void(const std::stop_token&)>& wait);

    /// One step, which waits up to `patience` for the network.
    void Advance(std::chrono::milliseconds patience, const std::stop_token& stop);
    void FPointDown();
    void OpenFile();
    std::int64_t FileLength() const;
    bool EmptyFile();
    void Request(std::int64_t offset);
    void Answer(std::chrono::milliseconds patience, const std::stop_token& stop);
    void Accept();
    void Read(std::chrono::milliseconds patience, const std::stop_token& stop);
    void WaitOutFailure();
    void ReportProgress() const;
    void Fail(std::string message);
    void FailToWrite(const char* operation);
    void Complete(bool whole);
    void Close();

    std::recursive_mutex lockObj_;
    std::condition_variable_any changed_;
    std::optional<std::string> uri_;  ///< none after `Clear`
    std::string saveFile_;
    std::function<void(bool)> onComplete_;
    std::unique_ptr<engine::HttpStream> response_;
    std::int64_t offset_ = 0;  ///< where the request asked the body to begin
    bool answered_ = false;    ///< the head of the answer has been taken
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::vector<char> buffer_;
    std::size_t bufferSize_ = 0;
    int loadGap_ = 10;
    engine::RateFloor rate_;
    int errorDelay_ = 0;
    bool isStart_ = false;
    bool loading_ = false;

    std::mutex interruptMutex_;
    std::stop_source currentWait_;
    std::atomic<int> interrupters_ = 0;  ///< the threads that wait in `Interrupt`
};

}  // namespace orvane
