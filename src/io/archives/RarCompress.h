#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "app/Threader.h"

namespace orvane {

/// Extracts one update pack, a RAR, ZIP, TAR or GZIP file whatever its name, and tells the asset cache which file it is
/// writing. `DeCompress` runs on a worker; any thread may call the rest. One extraction runs at a time.
class RarCompress {
public:
    /// Hears, on the worker, how many of the pack's bytes are done. Only the last report has done equal to total.
    using Progress = std::function<void(int done, int total)>;

    /// The file that an extraction is writing at this moment.
    static std::optional<std::string> curCompressFile();
    /// Whether that is the cache root's bundle for this lower-case asset path.
    static bool IsFileDeCompressing(std::string_view file);

    /// Writes the pack's files below `outputpath`, each in one step, and pauses `sleep` milliseconds after each. A file
    /// that exists is kept unless `isOverWrite`. Does nothing once it has succeeded.
    ///
    /// Throws for a damaged pack, a failed write, a link, a device, or a name that would leave the folder; the files
    /// before that stay, and another call starts over. A stop request ends it without a failure or a last report.
    void DeCompress(const std::filesystem::path& upkfilepath, const std::filesystem::path& outputpath,
                    Progress progress, int sleep, bool isOverWrite,
                    const std::stop_token& stop = Threader::StopToken());

    /// Ends the reports after the entry in hand. The extraction goes on, so that no patch is left half applied.
    void Stop() { isStop_ = true; }
    bool isDone() const { return isDone_; }

private:
    std::atomic<bool> isStop_ = false;
    std::atomic<bool> isDone_ = false;
};

}  // namespace orvane
