#include "update/downloads/DownLoadFile.h"

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <utility>

#include "assets/AssetConst.h"
#include "engine/core/Files.h"
#include "engine/core/Threads.h"
#include "engine/core/frame/FrameLoop.h"
#include "io/FileTool.h"
#include "io/archives/RarCompress.h"
#include "update/downloads/WebLoader.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using Work = std::function<void(const std::stop_token&)>;

constexpr int kOwnThreadBufferKiB = 2048;
constexpr int kServiceBufferKiB = 1024;
constexpr int kStepsBeforeFailure = 30;

struct Extraction {
    std::string archive;
    std::string folder;
    int sleep;
    bool overwrite;
    RarCompress extractor;
};

/// Threads that end by themselves, or are stopped at shutdown.
class BackgroundThreads {
public:
    void Start(Work work) {
        threads_.remove_if([](const Thread& thread) { return thread.ended.load(); });
        Thread& added = threads_.emplace_back();
        added.thread = engine::StartThread([&added, work = std::move(work)](const std::stop_token& stop) {
            engine::Guard([&] { work(stop); });
            added.ended = true;
        });
    }

    /// Takes turns until the answer is asked to stop.
    std::stop_source StartService(Work turn) {
        std::stop_source service;
        Start([retired = service.get_token(), turn = std::move(turn)](const std::stop_token& stop) {
            do {
                turn(stop);
            } while (engine::SleepFor(2ms, stop) && !retired.stop_requested());
        });
        return service;
    }

    ~BackgroundThreads() { JoinAll(); }

private:
    struct Thread {
        std::atomic<bool> ended = false;
        std::jthread thread;
    };

    void JoinAll() {
        for (Thread& each : threads_) each.thread.request_stop();  // all at once, since one may wait for another
        threads_.clear();
    }

    std::list<Thread> threads_;
    engine::Connection shutdown_ = engine::FrameLoop::At(engine::Stage::Shutdown, [this] { JoinAll(); });
};

struct Service {
    /// Guards the next four. Only the main thread sets the two jobs, so it reads them without the lock.
    std::mutex mutex;
    std::shared_ptr<WebLoader> loader;
    std::shared_ptr<Extraction> extraction;
    std::string downError;
    std::string decompressError;

    /// Held while extracting: a stopped extraction still writes, and two threads may find the same one.
    std::mutex extracting;

    std::string url;
    std::string savePath;
    std::stop_source downloadThread{std::nostopstate};
    std::stop_source extractionThread{std::nostopstate};
    BackgroundThreads threads;
    engine::Connection shutdown = engine::FrameLoop::At(engine::Stage::Shutdown, DownLoadFile::Stop);
};

Service& TheService() {
    static Service service;
    return service;
}

template <class Value>
Value Get(Value Service::*field) {
    const std::scoped_lock lock(TheService().mutex);
    return TheService().*field;
}

template <class Value>
void Set(Value Service::*field, std::type_identity_t<Value> value) {
    const std::scoped_lock lock(TheService().mutex);
    TheService().*field = std::move(value);
}

void Retire(std::stop_source& serviceThread) {
    std::exchange(serviceThread, std::stop_source(std::nostopstate)).request_stop();
}

/// Null while there is a download.
std::shared_ptr<WebLoader> PrepareDownload(const std::string& url, const std::string& path, int sleep, int bufferKiB) {
    Service& service = TheService();
    if (service.loader) return nullptr;
    service.url = url;
    service.savePath = path;
    DownLoadFile::downStatus = DownLoadFile::kRunning;

    auto loader = std::make_shared<WebLoader>();
    loader->readSleep = sleep;
    loader->OnUpdateProcess = [](int done, int total) {
        DownLoadFile::totalSize = total;
        DownLoadFile::curDownSize = done;
    };
    loader->OnUpdateError = [](const std::string& message) {
        DownLoadFile::SetDownError(message);
        DownLoadFile::downStatus = DownLoadFile::kFailed;
    };
    const auto onComplete = [](bool whole) {
        DownLoadFile::downStatus = whole ? DownLoadFile::kWhole : DownLoadFile::kIncomplete;
    };
    loader->LoadAssets(url, path, onComplete, bufferKiB, kStepsBeforeFailure, false);
    return loader;
}

void ServeDownload(const std::stop_token& stop) {
    const std::shared_ptr<WebLoader> loader = Get(&Service::loader);
    if (!loader) return;
    try {
        loader->StartLoad();
    } catch (const engine::FileError& error) {
        const std::scoped_lock lock(TheService().mutex);
        if (TheService().loader != loader) return;
        TheService().downError = error.what();
        DownLoadFile::downStatus = DownLoadFile::kIncomplete;
    }
    engine::SleepFor(10ms, stop);
    loader->ThreadRun(stop);
}

void Extract(const std::shared_ptr<Extraction>& extraction, const std::stop_token& stop) {
    Service& service = TheService();
    const auto report = [&](const auto& write) {
        const std::scoped_lock lock(service.mutex);
        if (service.extraction == extraction) write();
    };
    const auto progress = [&](int done, int total) {
        report([&] {
            DownLoadFile::compressFileSize = total;
            DownLoadFile::decompressSize = done;
        });
    };

    const std::scoped_lock onlyOne(service.extracting);
    try {
        extraction->extractor.DeCompress(extraction->archive, extraction->folder, progress, extraction->sleep,
                                         extraction->overwrite, stop);
    } catch (const std::exception& error) {
        report([&] { service.decompressError = error.what(); });
    }
}

void ServeExtraction(const std::stop_token& stop) {
    if (const std::shared_ptr<Extraction> extraction = Get(&Service::extraction)) Extract(extraction, stop);
}

}  // namespace

bool DownLoadFile::DownLoad(const std::string& url, const std::string& path, int sleep) {
    const std::shared_ptr<WebLoader> loader = PrepareDownload(url, path, sleep, kOwnThreadBufferKiB);
    if (!loader) return false;
    try {
        loader->StartLoad();
    } catch (const engine::FileError&) {
        Stop();
        throw;
    }
    Set(&Service::loader, loader);
    TheService().threads.Start([loader](const std::stop_token& stop) { loader->ThreadRun(stop); });
    return true;
}

bool DownLoadFile::DownLoadEx(const std::string& url, const std::string& path, int sleep) {
    const std::shared_ptr<WebLoader> loader = PrepareDownload(url, path, sleep, kServiceBufferKiB);
    if (loader) Set(&Service::loader, loader);
    return loader != nullptr;
}

void DownLoadFile::Pause(bool pause) {
    if (TheService().loader) TheService().loader->Pause(pause);
}

void DownLoadFile::Stop() {
    // The loader goes first, so that none of its callbacks can undo the rest.
    if (TheService().loader) TheService().loader->Clear();
    Set(&Service::loader, nullptr);
    SetDownError("");
    downStatus = kIdle;
}

std::string DownLoadFile::CurDownUrl() {
    return TheService().url;
}

std::string DownLoadFile::CurSavePath() {
    return TheService().savePath;
}

void DownLoadFile::StartDownThreader() {
    if (!isDownLoadRun()) TheService().downloadThread = TheService().threads.StartService(ServeDownload);
}

void DownLoadFile::StopDownThreader() {
    Retire(TheService().downloadThread);
}

bool DownLoadFile::isDownLoadRun() {
    return TheService().downloadThread.stop_possible();
}

int DownLoadFile::StartDecompress(const std::string& path, const std::string& toPath, int sleep, std::int64_t minLength,
                                  bool isOverWrite) {
    const int answer = StartDecompressEx(path, toPath, sleep, minLength, isOverWrite);
    if (answer == kStarted) TheService().threads.Start(std::bind_front(Extract, TheService().extraction));
    return answer;
}

int DownLoadFile::StartDecompressEx(const std::string& path, const std::string& toPath, int sleep,
                                    std::int64_t minLength, bool isOverWrite) {
    if (TheService().extraction) return kBusy;
    if (FileTool::GetFileSize(path) <= minLength) return kTooSmall;

    decompressSize = 0;
    compressFileSize = 0;
    SetDecompressError("");
    curCompressFilePath = path;
    Set(&Service::extraction, std::shared_ptr<Extraction>(new Extraction{path, toPath, sleep, isOverWrite}));
    return kStarted;
}

void DownLoadFile::StopDecompress() {
    if (TheService().extraction) TheService().extraction->extractor.Stop();
    Set(&Service::extraction, nullptr);
}

void DownLoadFile::StartDecompressThreader() {
    if (!isDecompressRun()) TheService().extractionThread = TheService().threads.StartService(ServeExtraction);
}

void DownLoadFile::StopDecompressThreader() {
    Retire(TheService().extractionThread);
}

bool DownLoadFile::isDecompressRun() {
    return TheService().extractionThread.stop_possible();
}

std::string DownLoadFile::GetLocalAssetPath() {
    return AssetConst::localCacheURI();
}

std::string DownLoadFile::downError() {
    return Get(&Service::downError);
}

void DownLoadFile::SetDownError(std::string error) {
    Set(&Service::downError, std::move(error));
}

std::string DownLoadFile::decompressError() {
    return Get(&Service::decompressError);
}

void DownLoadFile::SetDecompressError(std::string error) {
    Set(&Service::decompressError, std::move(error));
}

}  // namespace orvane
