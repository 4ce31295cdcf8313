#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace orvane {

/// Lets the scripts download one file and extract one archive in the background, and poll both. A job runs on a thread
/// of its own, or with "Ex" on a service thread that the scripts start and stop. All of them end at shutdown.
/// Main thread only.
class DownLoadFile {
public:
    /// The values of `downStatus`. `kFailed` passes at once into `kIncomplete`.
    enum DownStatus { kIdle, kRunning, kWhole, kIncomplete, kFailed };
    /// The answers of `StartDecompress`.
    enum DecompressStart { kStarted, kBusy, kTooSmall };

    /// Downloads or resumes `url` into `path`, sleeping `sleep` milliseconds after each read; it waits in here for the
    /// server's answer. False until `Stop` has ended the last download. Throws when the file cannot be opened.
    static bool DownLoad(const std::string& url, const std::string& path, int sleep);
    /// The same, but all of it is left to the download thread.
    static bool DownLoadEx(const std::string& url, const std::string& path, int sleep);
    static void Pause(bool pause);
    static void Stop();
    static std::string CurDownUrl();
    static std::string CurSavePath();

    static void StartDownThreader();
    /// The thread ends when its download has been stopped.
    static void StopDownThreader();
    static bool isDownLoadRun();

    /// Extracts an archive of more than `minLength` bytes into `toPath`, sleeping `sleep` milliseconds after each file.
    /// `kBusy` until `StopDecompress` has ended the last extraction.
    static int StartDecompress(const std::string& path, const std::string& toPath, int sleep, std::int64_t minLength,
                               bool isOverWrite);
    /// The same on the extraction thread, which tries a failed one again until it is stopped.
    static int StartDecompressEx(const std::string& path, const std::string& toPath, int sleep, std::int64_t minLength,
                                 bool isOverWrite);
    /// Ends the reports; files that are left are still written.
    static void StopDecompress();

    static void StartDecompressThreader();
    static void StopDecompressThreader();
    static bool isDecompressRun();

    static std::string GetLocalAssetPath();

    static inline std::atomic<int> downStatus = kIdle;
    /// The bytes of the whole file, and of the file so far.
    static inline std::atomic<int> totalSize = 0;
    static inline std::atomic<int> curDownSize = 0;
    static std::string downError();
    static void SetDownError(std::string error);

    /// The bytes of the archive, and those that are done. The extraction is complete when they are equal and above 0.
    static inline std::atomic<int> compressFileSize = 0;
    static inline std::atomic<int> decompressSize = 0;
    static inline std::string curCompressFilePath;
    static std::string decompressError();
    static void SetDecompressError(std::string error);
};

}  // namespace orvane
