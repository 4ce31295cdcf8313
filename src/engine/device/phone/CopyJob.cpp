/*
 * Runs one copy or unpacking at a time on a worker thread, while the main thread polls its status
 * and file count. Both public starts resolve the destination first and go through `Start`, which
 * ends the old thread, resets the progress and turns the outcome of the work into a status text.
 * `Copy` and `Unzip` differ only in how they read; `WriteInPieces` does the writing for both and
 * looks for a stop request between pieces.
 */
#include "engine/device/phone/CopyJob.h"

#include <fstream>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <zip.h>

#include "engine/core/Files.h"
#include "engine/core/Platform.h"
#include "engine/core/Threads.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Writes what `read` gives, until it gives nothing. Answers false, and leaves no file, when it is stopped first.
bool WriteInPieces(const fs::path& target, const std::stop_token& stop,
                   const std::function<std::size_t(std::span<char>)>& read) {
    FileReplacement file(target);
    // 64 << 10 is 65,536 bytes, the most that is read between two looks at the stop token.
    std::vector<char> piece(std::size_t{64} << 10U);
    while (const std::size_t size = read(piece)) {
        if (stop.stop_requested()) return false;
        file.Write({piece.data(), size});
    }
    // An empty source gives nothing on the first read and comes straight here, so it still counts
    // as a written file.
    file.Commit();
    return true;
}

}  // namespace

// Assigning an empty thread requests a stop and joins, so the worker has ended when the shutdown
// stage goes on.
CopyJob::CopyJob() : atShutdown_(FrameLoop::At(Stage::Shutdown, [this] { thread_ = {}; })) {}

void CopyJob::StartCopy(std::string_view source, std::string_view destination) {
    // The source is copied into a string, because the caller's view may be gone by the time the
    // thread reads it.
    Start([this, source = std::string(source), to = Platform::DevicePath(destination)](const std::stop_token& stop) {
        // "And" has no leading slash, so it becomes the folder "and" among the streaming files;
        // "/sdcard/x" is taken as a phone path.
        const bool isTag = !source.starts_with('/');
        Copy(isTag ? JoinInside(Platform::StreamingFolder(), ToLower(source)).string() : Platform::DevicePath(source),
             to, stop);
    });
}

void CopyJob::StartUnzip(std::string_view archive, std::string_view destination) {
    Start([this, from = Platform::DevicePath(archive),
           to = Platform::DevicePath(destination)](const std::stop_token& stop) { Unzip(from, to, stop); });
}

std::string CopyJob::Status() const {
    // The worker may set the status at the same time; the returned copy is made before the lock is
    // released.
    const std::scoped_lock lock(mutex_);
    return status_;
}

void CopyJob::Start(std::function<void(const std::stop_token&)> work) {
    // Joins the previous worker before the reset. Otherwise its late "stopped" could overwrite the
    // new job's empty status.
    thread_ = {};
    SetStatus("");
    filesDone_ = 0;
    thread_ = StartThread([this, work = std::move(work)](const std::stop_token& stop) {
        try {
            work(stop);
            // Stopped work returns normally, so only the token tells it from work that was
            // finished.
            SetStatus(stop.stop_requested() ? "stopped" : "ok");
        } catch (const std::exception& error) {
            // An exception that left the thread function would end the program; here it becomes
            // the status.
            SetStatus(error.what());
        }
    });
}

void CopyJob::Copy(const fs::path& source, const fs::path& destination, const std::stop_token& stop) {
    if (!IsFolder(source)) throw FileError("copy", source, ENOENT);
    for (const std::string& name : ListFiles(source)) {
        std::ifstream file(source / name, std::ios::binary);
        const auto read = [&](std::span<char> piece) {
            file.read(piece.data(), std::ssize(piece));
            // A short last read sets the fail bit together with the end bit, which is no error. A
            // failure without the end bit is one, and a file that could not be opened shows up
            // this way too.
            if (!file && !file.eof()) throw FileError("read", source / name, errno);
            return static_cast<std::size_t>(file.gcount());
        };
        if (!WriteInPieces(destination / name, stop, read)) return;
        ++filesDone_;
    }
}

void CopyJob::Unzip(const fs::path& archive, const fs::path& destination, const std::stop_token& stop) {
    // Discarding closes the archive without writing to it. `entry` below is declared later, so it
    // is closed before its archive.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(archive.c_str(), ZIP_RDONLY, nullptr),
                                                             zip_discard);
    const auto failure = [&](const char* reason) {
        return FileError(Format("cannot unzip {0}: {1}", archive, reason));
    };
    if (!zip) throw failure("it is missing, or not a ZIP file");

    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        const char* name = zip_get_name(zip.get(), index, 0);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(zip.get(), index, 0),
                                                                       zip_fclose);
        if (!name || !entry) throw failure(zip_strerror(zip.get()));
        // A name that ends in a slash is a folder entry without content, so an empty folder in the
        // archive is not created.
        if (std::string_view(name).ends_with('/')) continue;

        const auto read = [&](std::span<char> piece) {
            const zip_int64_t size = zip_fread(entry.get(), piece.data(), piece.size());
            if (size < 0) throw failure(zip_file_strerror(entry.get()));
            return static_cast<std::size_t>(size);
        };
        if (!WriteInPieces(JoinInside(destination, name), stop, read)) return;
        // Counts whole files only: one that was stopped midway has already returned.
        ++filesDone_;
    }
}

void CopyJob::SetStatus(std::string status) {
    const std::scoped_lock lock(mutex_);
    status_ = std::move(status);
}

}  // namespace engine
