#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/Archives.h"
#include "support/TemporaryFolder.h"

namespace orvane::test {

/// A small game with the sample's first level and start-up screens, made and published with the real tools. Its `Main`
/// counts its calls in the global `Starts`, sets `Version`, and prints "running version N".
class Game {
public:
    Game();

    /// Adds or replaces content files.
    void Write(const FileMap& files) const { WriteFiles(folder_ / "content", files); }
    /// Sets a field of the first level's `GameConfig`.
    void Configure(std::string_view field, std::string_view json) const;

    /// Packs the content as the app that a player installs, and publishes it.
    void Release(const std::filesystem::path& app) const;
    /// Publishes the next version, 2 at first: its scripts tell that number, and it has these changes besides.
    void Patch(const FileMap& changes = {});

    /// What a web server serves; the host folder is "ver" in it.
    std::filesystem::path WebRoot() const { return folder_ / "www"; }
    /// The file that is served at "ver/and/NAME".
    std::filesystem::path Hosted(std::string_view name) const { return WebRoot() / "ver/and" / name; }
    /// The bundles that the patches up to now bring, as they are in the last.
    const FileMap& Patched() const { return patched_; }

private:
    TemporaryFolder folder_;
    int version_ = 1;
    FileMap patched_;
};

/// The files of a cache root, less the version record, the URL override files and the error log.
FileMap InstalledFiles(const std::filesystem::path& dataFolder);

}  // namespace orvane::test
