#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The store's downloader of the main expansion file: a ZIP file on external storage that holds what a package is too
/// small for. Main thread only, but any thread may ask for the two fixed folders.
///
/// The simulated phone's store is `StoreFolder`. The phone mounts a fetched file by unpacking it, once, and reports the
/// file only when that is done; one that cannot be mounted is deleted, with an error line, so that it can be fetched
/// again.
class ExpansionFile {
public:
    /// Where the packer leaves the file in a package, for the store to deliver.
    static std::filesystem::path StoreFolder(const std::filesystem::path& app) { return app / "store"; }
    /// Where the entries of the file can be read, once `MainPath` has answered.
    static std::string MountPoint();

    static bool RunsOnAndroid();
    /// The folder of the expansion files; none without external storage.
    static std::optional<std::string> Folder();
    /// The main file in that folder; none while it is not there.
    static std::optional<std::string> MainPath(const std::string& folder);
    /// Starts to fetch it in the background.
    static void Fetch();
};

}  // namespace engine
