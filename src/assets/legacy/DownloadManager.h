#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

namespace orvane {

/// How far one transfer has come.
struct DownloadData {
    std::int64_t bytesReceived = 0;
    std::int64_t totalBytesToReceive = 0;  ///< -1 when the server gave no length
    int progressPercentage = 0;
};

/// The download queue of the older bundle scheme: a thread that fetches one file at a time into `GameConfig`'s cache
/// path, each replacing the old one in one step. Main thread only, except `GetDownloadData`.
class DownloadManager {
public:
    using Callback = std::function<void(bool success)>;

    static DownloadManager& instance();

    /// Starts the thread, unless it runs.
    void Init();
    /// Ends the thread; the transfer in hand fails, and those that wait stay queued. It also happens at shutdown.
    void Dispose() { thread_ = {}; }

    /// Queues the file at the setting `legacyBundleUrl` followed by `url`. The callback runs on the main thread, in a
    /// later frame. A url that is under way is refused with an error line; one that would leave the cache path throws.
    void Download(const std::string& url, Callback callback);
    bool IsUnderWay(const std::string& url) const { return callbacks_.contains(url); }
    /// Any thread.
    std::optional<DownloadData> GetDownloadData(const std::string& url) const;

private:
    struct Transfer {
        std::string url;
        std::string address;
        std::filesystem::path file;
    };

    DownloadManager();

    void OnUpdate(const std::stop_token& stop);
    std::optional<Transfer> TakeTransfer();
    void OnDownloadFile(const Transfer& transfer, const std::stop_token& stop);
    void NoteProgress(const std::string& url, std::int64_t received, std::int64_t total);
    void DeliverOutcomes();

    std::map<std::string, Callback> callbacks_;
    engine::Connection delivering_;
    engine::Connection shuttingDown_;

    mutable std::mutex locker_;  ///< guards the three below, and is never held during a transfer or a callback
    std::deque<Transfer> queue_;
    std::map<std::string, DownloadData> downloadDatas_;
    std::vector<std::pair<std::string, bool>> outcomes_;

    std::jthread thread_;  ///< last, so that it ends first
};

}  // namespace orvane
