/*
 * Delivers the expansion file in two background steps, a copy out of the store folder and then an
 * unpacking, which share one `CopyJob`. `Fetch` starts the first step; repeated calls of
 * `MainPath` notice its end, start the second and report the path once that is done. The flags
 * `fetching` and `mounting` tell which step the job is busy with, so that neither step cuts off
 * the other.
 */
#include "engine/device/ExpansionFile.h"

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/device/phone/CopyJob.h"

namespace engine {
namespace {

struct Downloader {
    /// Whether the job has ended; a failure is logged.
    bool HasEnded() {
        const std::string status = job.Status();
        // A job that was never started has an empty status too, so this is asked only while one of
        // the flags is set.
        if (status.empty()) return false;
        if (status != "ok") Log::Error("The expansion file is unusable: {0}", status);
        return true;
    }

    CopyJob job;
    bool fetching = false;
    bool mounting = false;
};

Downloader& TheDownloader() {
    static Downloader downloader;
    return downloader;
}

/// Its name changes with its content, so an app never takes an older one's file for its own.
std::optional<std::string> NameInStore() {
    const std::vector<std::string> files = ListFiles(ExpansionFile::StoreFolder(Platform::AppFolder()));
    return files.empty() ? std::nullopt : std::optional(files.front());
}

/// Advances the mounting of a file, and answers whether it is done.
bool Mount(const std::string& file) {
    // The mark lies beside the mount point, as "/mnt/obb.source" on the phone, and holds the path
    // of the file unpacked there. It outlives the run, so the same file is not unpacked again.
    const std::string mark = ExpansionFile::MountPoint() + ".source";
    if (IsFile(mark) && ReadFile(mark) == file) return true;

    Downloader& downloader = TheDownloader();
    if (!std::exchange(downloader.mounting, true)) {
        // The mark goes first: if the unpacking is cut short, no mark vouches for a half-filled
        // folder.
        std::filesystem::remove(mark);
        std::filesystem::remove_all(ExpansionFile::MountPoint());
        downloader.job.StartUnzip(file, ExpansionFile::MountPoint());
    }
    if (!downloader.HasEnded()) return false;
    downloader.mounting = false;
    const bool mounted = downloader.job.Status() == "ok";
    if (mounted) {
        ReplaceFile(mark, file);
    } else {
        std::filesystem::remove(file);
    }
    return mounted;
}

}  // namespace

std::string ExpansionFile::MountPoint() {
    return Platform::DevicePath("/mnt/obb");
}

bool ExpansionFile::RunsOnAndroid() {
    return Platform::Kind() == PlatformKind::Android;
}

std::optional<std::string> ExpansionFile::Folder() {
    if (!Settings::Flag("phoneExternalStorage", true)) return std::nullopt;
    return Platform::DevicePath("/sdcard/Android/obb");
}

std::optional<std::string> ExpansionFile::MainPath(const std::string& folder) {
    Downloader& downloader = TheDownloader();
    if (downloader.fetching && !downloader.HasEnded()) return std::nullopt;
    // Cleared after a failed copy as well, so that `Fetch` can try again.
    downloader.fetching = false;
    const std::optional<std::string> name = NameInStore();
    const std::string file = folder + '/' + name.value_or("");
    // The order matters: `Mount` starts work and may delete the file, so it runs only for a file
    // that is there.
    return name && IsFile(file) && Mount(file) ? std::optional(file) : std::nullopt;
}

void ExpansionFile::Fetch() {
    Downloader& downloader = TheDownloader();
    const std::optional<std::string> folder = Folder();
    // The exchange comes last, so the flag is set only when a copy really starts.
    if (!folder || downloader.mounting || std::exchange(downloader.fetching, true)) return;
    downloader.job.StartCopy(StoreFolder(Platform::AppFolder()).native(), *folder);
}

}  // namespace engine
