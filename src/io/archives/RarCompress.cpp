#include "io/archives/RarCompress.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <mutex>
#include <utility>

#include "assets/AssetConst.h"
#include "engine/core/Files.h"
#include "engine/core/Threads.h"
#include "io/archives/ArchiveReader.h"

namespace orvane {
namespace {

/// Names a file as the one being extracted, for as long as it lives.
class Marker {
public:
    explicit Marker(std::string file) { Set(std::move(file)); }
    Marker(const Marker&) = delete;
    Marker& operator=(const Marker&) = delete;
    ~Marker() { Set(std::nullopt); }

    static std::optional<std::string> Current() {
        const std::scoped_lock lock(mutex_);
        return file_;
    }

private:
    static void Set(std::optional<std::string> file) {
        const std::scoped_lock lock(mutex_);
        file_ = std::move(file);
    }

    static inline std::mutex mutex_;
    static inline std::optional<std::string> file_;
};

/// Unwinds an extraction whose thread has been asked to stop.
struct Interruption : std::exception {};

void EndIfStopped(const std::stop_token& stop) {
    if (stop.stop_requested()) throw Interruption();
}

void Extract(const ByteProducer& content, const std::filesystem::path& target, const std::stop_token& stop) {
    // Archives spell the same file "./a" or "a", and the asset cache asks for one spelling.
    const Marker marker(target.lexically_normal());
    WriteToFile(target, [&](const ByteSink& sink) {
        content([&](std::string_view piece) {
            EndIfStopped(stop);
            sink(piece);
        });
    });
}

}  // namespace

std::optional<std::string> RarCompress::curCompressFile() {
    return Marker::Current();
}

bool RarCompress::IsFileDeCompressing(std::string_view file) {
    const std::optional<std::string> marked = Marker::Current();
    return marked && *marked == AssetConst::localCacheURI().append(file).append(AssetConst::BUNDLE_EXTENSION);
}

void RarCompress::DeCompress(const std::filesystem::path& upkfilepath, const std::filesystem::path& outputpath,
                             Progress progress, int sleep, bool isOverWrite, const std::stop_token& stop) {
    if (isDone_) return;
    isStop_ = false;
    const auto maxSize =
        static_cast<int>(std::min<std::uintmax_t>(file_size(upkfilepath), std::numeric_limits<int>::max()));
    int curSize = 0;

    ArchiveVisitor visitor;
    visitor.onChecking = [&] { EndIfStopped(stop); };
    visitor.onEntry = [&](const ArchiveEntry& entry, const ByteProducer& content) {
        EndIfStopped(stop);
        entry.RequireFileOrFolder();
        const std::filesystem::path target = engine::JoinInside(outputpath, entry.name);
        if (entry.kind == ArchiveEntry::Kind::Folder) return;
        if (isOverWrite || !engine::IsFile(target)) Extract(content, target, stop);
        if (sleep > 0) engine::SleepFor(std::chrono::milliseconds(sleep), stop);
    };
    visitor.onEntryDone = [&](std::int64_t compressedSize) {
        // Receivers take done equal to total for success, which is not certain before the archive's end.
        curSize += static_cast<int>(std::clamp<std::int64_t>(compressedSize, 0, std::max(maxSize - 1 - curSize, 0)));
        if (progress) progress(curSize, maxSize);
        if (isStop_) progress = nullptr;
    };
    try {
        ReadArchive(upkfilepath, visitor);
    } catch (const Interruption&) {
        return;
    }
    if (progress) progress(maxSize, maxSize);
    isDone_ = true;
}

}  // namespace orvane
