/*
 * Moves download requests from the main thread to a worker thread and brings the results back.
 * `Download` files the callback under its url and queues a transfer; the worker takes transfers
 * one by one, writes each file and notes an outcome; `DeliverOutcomes` then runs the callbacks in
 * the frame loop. A url counts as under way until its outcome is delivered, not just until its
 * file is written. The callbacks stay on the main thread and need no lock, while the queue,
 * progress and outcomes are shared under `locker_`.
 */
#include "assets/legacy/DownloadManager.h"

#include <chrono>

#include "app/config/GameConfig.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/Threads.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/web/HttpStream.h"
#include "io/codecs/Codec.h"

namespace orvane {
namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr auto kTimeout = 30s;
constexpr int kStatusOk = 200;

}  // namespace

DownloadManager& DownloadManager::instance() {
    static DownloadManager manager;
    return manager;
}

DownloadManager::DownloadManager()
    : delivering_(FrameLoop::At(Stage::Events, [this] { DeliverOutcomes(); })),
      shuttingDown_(FrameLoop::At(Stage::Shutdown, [this] { Dispose(); })) {}

void DownloadManager::Init() {
    // `Dispose` leaves an empty thread, which is not joinable, so a later call starts a new one
    // that goes on with the queue.
    if (!thread_.joinable()) thread_ = StartThread([this](const std::stop_token& stop) { OnUpdate(stop); });
}

void DownloadManager::Download(const std::string& url, Callback callback) {
    if (IsUnderWay(url)) return Log::Error("Error: Please wait download complete !");
    // The path is checked before anything is stored: when it throws, the url is not left under
    // way.
    Transfer transfer{url, Settings::Text("legacyBundleUrl") + url,
                      JoinInside(GameConfig::instance()->cachePath(), url)};
    callbacks_[url] = std::move(callback);
    const std::scoped_lock lock(locker_);
    // Clears the figures of an earlier transfer, which would otherwise still show its old
    // percentage.
    downloadDatas_[url] = {};
    queue_.push_back(std::move(transfer));
}

std::optional<DownloadData> DownloadManager::GetDownloadData(const std::string& url) const {
    const std::scoped_lock lock(locker_);
    const auto found = downloadDatas_.find(url);
    return found == downloadDatas_.end() ? std::nullopt : std::optional(found->second);
}

void DownloadManager::OnUpdate(const std::stop_token& stop) {
    while (SleepFor(1ms, stop)) {
        const std::optional<Transfer> transfer = TakeTransfer();
        if (!transfer) continue;
        bool success = false;
        try {
            OnDownloadFile(*transfer, stop);
            success = true;
        } catch (const std::exception& error) {
            if (!stop.stop_requested()) Log::Error("{0}: {1}", transfer->address, error.what());
        }
        // A failed or stopped transfer gets an outcome too. Without one its callback would stay
        // filed, and the url would be refused from then on.
        const std::scoped_lock lock(locker_);
        outcomes_.emplace_back(transfer->url, success);
    }
}

std::optional<DownloadManager::Transfer> DownloadManager::TakeTransfer() {
    const std::scoped_lock lock(locker_);
    if (queue_.empty()) return std::nullopt;
    Transfer transfer = std::move(queue_.front());
    queue_.pop_front();
    return transfer;
}

void DownloadManager::OnDownloadFile(const Transfer& transfer, const std::stop_token& stop) {
    if (Platform::IsLocalAddress(transfer.address)) {
        const std::string bytes = ReadFile(Platform::LocalPath(transfer.address));
        ReplaceFile(transfer.file, bytes);
        return NoteProgress(transfer.url, std::ssize(bytes), std::ssize(bytes));
    }

    HttpStream stream(transfer.address, 0, kTimeout, stop);
    if (stream.Status() != kStatusOk) throw WebError(Format("the server answered {0}", stream.Status()));
    FileReplacement file(transfer.file);
    std::string piece(kPieceSize, '\0');
    std::int64_t received = 0;
    while (const std::size_t size = stream.Read(piece, stop)) {
        file.Write({piece.data(), size});
        received += static_cast<std::int64_t>(size);
        NoteProgress(transfer.url, received, stream.ContentLength());
    }
    // With 900 of 1000 bytes received this throws before `Commit`, and the old file stays. A
    // length of -1, when the server gave none, lets any count pass.
    if (received < stream.ContentLength()) throw WebError("the answer was cut short");
    file.Commit();
}

void DownloadManager::NoteProgress(const std::string& url, std::int64_t received, std::int64_t total) {
    const std::scoped_lock lock(locker_);
    // Multiplied before the division, which is in whole numbers: 512 of 2048 bytes give 51200 /
    // 2048 = 25. An unknown or zero total gives 0.
    downloadDatas_[url] = {received, total, total > 0 ? static_cast<int>(received * 100 / total) : 0};
}

void DownloadManager::DeliverOutcomes() {
    std::unique_lock lock(locker_);
    // Taken under the lock but delivered without it, since a callback may call `Download`, which
    // locks the same mutex.
    const auto outcomes = std::exchange(outcomes_, {});
    lock.unlock();
    for (const auto& outcome : outcomes) {
        // Taken out first, so that the callback may ask for the same file again.
        const Callback callback = std::move(callbacks_.extract(outcome.first).mapped());
        if (callback) Guard([&] { callback(outcome.second); });
    }
}

}  // namespace orvane
