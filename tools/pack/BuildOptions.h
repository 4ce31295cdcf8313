#pragma once

#include <filesystem>
#include <string>

namespace orvane::pack {

/// How a package is built. The names and defaults are those of `GameConfig`, which tells the client the same.
struct BuildOptions {
    bool useLocalAssets = true;  ///< every asset is built in too
    bool uasAppSplit = false;    ///< only the app sources are shipped
    bool useChangeSize = false;
    bool useChangeName = false;
    bool useXXtea = false;
    bool IsAndroidGoogleObbProject = false;  ///< the streaming root goes into the expansion file
    std::string xxTeaKeyStr;                 ///< empty leaves the setting in force

    bool Obfuscates() const { return useChangeSize || useChangeName || useXXtea; }
    /// The client ignores the split while it runs on built-in assets.
    bool Splits() const { return uasAppSplit && !useLocalAssets; }
};

/// The options of the first `GameConfig` in a level file, or the defaults when it has none. Throws when the file is
/// missing or malformed.
BuildOptions ReadBuildOptions(const std::filesystem::path& level);

}  // namespace orvane::pack
