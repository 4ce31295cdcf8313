#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class PlatformKind { Android, Ios, Desktop, Editor };

/// What the application runs on, and its folders. `SetUp` comes first, once; after it any thread may ask.
/// Folders are absolute and do not end with "/".
class Platform {
public:
    /// Takes the package's folder and the persistent data folder, which it makes when it is missing.
    static void SetUp(PlatformKind kind, const std::filesystem::path& app, const std::filesystem::path& data);

    static PlatformKind Kind();
    static bool IsMobile() { return Kind() == PlatformKind::Android || Kind() == PlatformKind::Ios; }
    /// True in the editor, and where the setting `developmentBuild` says so.
    static bool IsDevelopmentBuild();

    /// The package, which is only read.
    static const std::string& AppFolder();
    /// The package's files that are shipped as they are.
    static std::string StreamingFolder();
    /// What the application writes and keeps.
    static const std::string& PersistentFolder();
    /// What it writes and may lose.
    static std::string TemporaryFolder();

    /// Whether an address names a file here: it has no scheme, or "file://" or "jar:file://".
    static bool IsLocalAddress(std::string_view address);
    /// The file that a local address names. The phones' ways of naming the streaming folder ("jar:file://APP!/assets/"
    /// and "APP/Raw/") lead to it here too.
    static std::string LocalPath(std::string_view address);
    /// Where a path that is absolute on a phone ("/sdcard/x") lies on the simulated one: below the persistent folder.
    /// A path inside the folders above stays as it is.
    static std::string DevicePath(std::string_view path);
};

}  // namespace engine
