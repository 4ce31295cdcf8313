#include "update/downloads/WebLoader.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <utility>

#include <unistd.h>

#include "app/logging/Logger.h"
#include "engine/core/Files.h"
#include "engine/core/values/Math.h"
#include "engine/web/HttpStream.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using engine::FileError;
using engine::Format;
using engine::HttpStream;
using std::chrono::milliseconds;

constexpr int kDefaultConnectionLimit = 10;
constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kFirstFailureStatus = 300;
constexpr int kRangeNotSatisfiable = 416;

std::atomic<bool> inited = false;

}  // namespace

void WebLoader::FileCloser::operator()(std::FILE* file) const {
    if (std::fclose(file) != 0) Logger::LogError("WebLoader.Clear,msg={0}", std::generic_category().message(errno));
}

WebLoader::WebLoader() = default;
WebLoader::~WebLoader() = default;

void WebLoader::InitWebRequest(int limitConnection) {
    HttpStream::SetConnectionLimit(limitConnection);
    inited = true;
}

void WebLoader::LoadAssets(std::string url, std::string savePath, std::function<void(bool)> onComplete, int bufferSize,
                           int loadGap, bool immediatelyStart) {
    if (!inited) InitWebRequest(kDefaultConnectionLimit);
    {
        const Lock lock(lockObj_);
        uri_ = std::move(url);
        saveFile_ = std::move(savePath);
        onComplete_ = std::move(onComplete);
        bufferSize_ = static_cast<std::size_t>(std::max(bufferSize, 1)) * 1024;
        loadGap_ = loadGap;
        rate_ = engine::RateFloor(engine::RateFloor::SpanSetting());
    }
    if (immediatelyStart) StartLoad();
}

void WebLoader::StartLoad() {
    const auto keepAlive = shared_from_this();
    const Lock lock(lockObj_);
    if (uri_ && !isStart_) FPointDown();
}

void WebLoader::Step() {
    const auto keepAlive = shared_from_this();
    const Lock lock(lockObj_);
    Advance(milliseconds(0), {});
}

void WebLoader::Advance(milliseconds patience, const std::stop_token& stop) {
    if (!loading_) return;
    if (error && countLength > 0 && FileLength() == countLength) error.reset();

    if (error) {
        WaitOutFailure();
    } else if (isDone) {
        Complete(true);
    } else if (!response_) {
        Request(FileLength());  // the wait for the answer was interrupted
    } else if (!answered_) {
        Answer(patience, stop);
    } else {
        Read(patience, stop);
    }
}

void WebLoader::ThreadRun(const std::stop_token& stop) {
    const auto keepAlive = shared_from_this();
    Lock lock(lockObj_);
    while (uri_ && !stop.stop_requested()) {
        const bool answering = loading_ && !answered_;
        Advance(milliseconds::max(), stop);
        if (answering && answered_) continue;  // the first piece comes with the answer, as the pause follows a read
        if (readSleep > 0) changed_.wait_for(lock, stop, milliseconds(readSleep), [this] { return !uri_; });
        changed_.wait(lock, stop, [this] { return !uri_ || (loading_ && interrupters_ == 0); });
    }
}

void WebLoader::Pause(bool pause) {
    const auto keepAlive = shared_from_this();
    const Lock lock = Interrupt();
    if (pause && loading_) {
        loading_ = false;
        Close();
    } else if (!pause && !loading_ && uri_) {
        FPointDown();
    }
}

void WebLoader::Clear() {
    const Lock lock = Interrupt();
    Close();
    loading_ = false;
    error.reset();
    uri_.reset();
    saveFile_.clear();
    std::vector<char>().swap(buffer_);
    onComplete_ = nullptr;
    OnUpdateProcess = nullptr;
    OnUpdateError = nullptr;
}

WebLoader::Lock WebLoader::Interrupt() {
    {
        const std::scoped_lock lock(interruptMutex_);
        ++interrupters_;
        currentWait_.request_stop();
    }
    Lock lock(lockObj_);
    --interrupters_;
    changed_.notify_all();  // `ThreadRun` looks again once the caller lets go of the lock
    return lock;
}

bool WebLoader::Attempt(const std::stop_token& stop, const std::function<void(const std::stop_token&)>& wait) {
    std::stop_source source;
    {
        const std::scoped_lock lock(interruptMutex_);
        if (interrupters_ > 0) return false;
        currentWait_ = source;
    }
    const std::stop_callback forward(stop, [&source] { source.request_stop(); });
    try {
        wait(source.get_token());
        return true;
    } catch (const engine::WebInterrupted&) {
        return false;
    } catch (const engine::WebError& failure) {
        Fail(failure.what());
        return false;
    }
}

void WebLoader::FPointDown() {
    isStart_ = true;
    OpenFile();
    loading_ = true;
    isDone = false;
    error.reset();
    errorDelay_ = 0;
    currentLength = 0;
    changed_.notify_all();
    Request(FileLength());
}

void WebLoader::OpenFile() {
    if (saveFile_.find('\0') != std::string::npos) throw FileError("open", saveFile_, EINVAL);
    std::error_code ignored;  // opening the file tells
    fs::create_directories(fs::path(saveFile_).parent_path(), ignored);
    file_.reset(std::fopen(saveFile_.c_str(), "abe"));
    if (!file_) throw FileError("open", saveFile_, errno);
    std::setvbuf(file_.get(), nullptr, _IONBF, 0);  // what has been counted must survive a kill
}

std::int64_t WebLoader::FileLength() const {
    std::error_code missing;
    const std::uintmax_t length = fs::file_size(saveFile_, missing);
    return missing ? 0 : static_cast<std::int64_t>(length);
}

bool WebLoader::EmptyFile() {
    countLength = 0;
    if (ftruncate(fileno(file_.get()), 0) == 0) return true;
    FailToWrite("empty");
    return false;
}

void WebLoader::Request(std::int64_t offset) {
    response_.reset();
    answered_ = false;
    offset_ = offset;
    try {
        response_ = std::make_unique<HttpStream>(*uri_, offset, milliseconds(timeout), HttpStream::NoWait());
    } catch (const engine::WebError& failure) {
        Fail(failure.what());  // a time-out of 0 for a host that has no connection free
    }
}

void WebLoader::Answer(milliseconds patience, const std::stop_token& stop) {
    const auto answered = [&](const std::stop_token& wait) { answered_ = response_->Answered(patience, wait); };
    // An interrupted wait asks again, since what made it interrupt may have changed the server's mind.
    if (!Attempt(stop, answered)) return response_.reset();
    if (!answered_) return;

    if (offset_ == 0 || response_->Status() != kRangeNotSatisfiable) {
        Accept();
    } else if (response_->Range().total.value_or(offset_) == offset_) {
        Logger::LogWarning("load completed:uri={0},fileLen={1}", *uri_, offset_);
        isDone = true;
        Complete(true);
    } else if (EmptyFile()) {
        Request(0);  // the stored bytes were those of some other file
    }
}

void WebLoader::Accept() {
    const std::int64_t offset = offset_;
    const int status = response_->Status();
    if (status >= kFirstFailureStatus) return Fail(Format("HTTP status {0}", status));

    const std::int64_t length = response_->ContentLength();
    if (length < 0 || (offset > 0 && status != kOk && status != kPartialContent)) {
        std::error_code ignored;
        fs::remove(saveFile_, ignored);
        return Fail(Format("--ContentLength={0},fileLen={1}", length, offset));
    }

    if (status == kPartialContent) {
        const HttpStream::ContentRange range = response_->Range();
        if (range.first != offset || length > INT64_MAX - offset) {
            return Fail(Format("the server sent another range than the one from {0}", offset));
        }
        // A server may send less than the rest of the file, which must not pass for all of it.
        countLength = std::max(offset + length, range.total.value_or(0));
        currentLength = offset;
    } else {
        if (offset > 0 && !EmptyFile()) return;
        countLength = length;
        currentLength = 0;
    }
    buffer_.resize(bufferSize_);
    rate_.Start(currentLength);
    ReportProgress();
}

void WebLoader::Read(milliseconds patience, const std::stop_token& stop) {
    if (currentLength >= countLength) {
        isDone = true;
        return;
    }
    std::optional<std::size_t> arrived;
    const auto read = [&](const std::stop_token& wait) { arrived = response_->ReadArrived(buffer_, patience, wait); };
    if (!Attempt(stop, read)) return;
    const std::size_t count = arrived.value_or(0);
    if (arrived && count == 0) return Fail("--read--");
    if (count > 0) {
        if (std::fwrite(buffer_.data(), 1, count, file_.get()) != count) return FailToWrite("write");
        currentLength += static_cast<std::int64_t>(count);
        isDone = currentLength >= countLength;
        ReportProgress();
    }
    if (isDone) return;
    if (std::optional<std::string> tooSlow = rate_.Check(currentLength)) Fail(*std::move(tooSlow));
}

// Each callback is copied before its call, since it may clear the loader.

void WebLoader::WaitOutFailure() {
    if (errorDelay_++ < loadGap_) return;
    errorDelay_ = 0;
    if (const auto report = OnUpdateError) report(std::string(*error));
    if (!onComplete_) return;
    error.reset();
    Complete(false);
}

void WebLoader::ReportProgress() const {
    if (const auto report = OnUpdateProcess) {
        report(engine::SaturateToInt(static_cast<double>(currentLength)),
               engine::SaturateToInt(static_cast<double>(countLength)));
    }
}

void WebLoader::Complete(bool whole) {
    Close();
    loading_ = false;
    if (const auto report = onComplete_) report(whole);
}

void WebLoader::Fail(std::string message) {
    Close();
    error = std::move(message);
    isFileError = false;
    isDone = true;
}

void WebLoader::FailToWrite(const char* operation) {
    Fail(FileError(operation, saveFile_, errno).what());
    isFileError = true;
}

void WebLoader::Close() {
    file_.reset();
    response_.reset();
}

}  // namespace orvane
