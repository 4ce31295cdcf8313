#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Signal.h"

namespace engine {

/// The simulated phone's background job that copies a folder or unpacks a ZIP file. Starting one stops the one before.
/// Paths are a phone's (see `Platform::DevicePath`). Main thread only.
class CopyJob {
public:
    CopyJob();

    /// A relative source is the tag of a folder among the package's streaming files, in any case: "And".
    void StartCopy(std::string_view source, std::string_view destination);
    void StartUnzip(std::string_view archive, std::string_view destination);

    /// Empty while the job runs, then "ok" or what went wrong.
    std::string Status() const;
    int FilesDone() const { return filesDone_; }

private:
    void Start(std::function<void(const std::stop_token&)> work);
    void Copy(const std::filesystem::path& source, const std::filesystem::path& destination,
              const std::stop_token& stop);
    void Unzip(const std::filesystem::path& archive, const std::filesystem::path& destination,
               const std::stop_token& stop);
    void SetStatus(std::string status);

    mutable std::mutex mutex_;
    std::string status_;
    std::atomic<int> filesDone_ = 0;
    Connection atShutdown_;
    std::jthread thread_;
};

}  // namespace engine
