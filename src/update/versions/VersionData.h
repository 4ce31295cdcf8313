#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

/// A version file: "default;3;1.2;10=0,11=500;1.2.11;" names the platform, the app's build number and display version,
/// the patches with the sizes of their packs, and the display version after the last of them.
class VersionData {
public:
    static constexpr char GAP_SHOW_VERSION = '.';

    /// The built-in "versionData". Throws `engine::ContentError` when it is missing or malformed. Main thread only.
    static VersionData Packaged();

    /// Reads a version file; its patches join those already listed. Throws `engine::ContentError` when it is malformed.
    void SetData(std::string_view text);
    std::string GetData() const;
    VersionData Clone() const { return *this; }

    /// Appends a patch; one that is already listed is refused with an error line. Size 0 needs no download.
    void AddVersionSize(int version, int size);
    /// The first listed patch above `version` that needs a download; -1 when there is none.
    int GetNextVersion(int version) const;
    /// The last one listed, which need not be the largest; 0 when there is none.
    int GetMaxVersion() const;
    /// The bytes of all patches above `version`.
    std::int64_t GetUpdateVersionSize(int version) const;
    /// 0 for a patch that is not listed.
    int GetVersionSize(int version) const;

    // For the packaging side: each derives a part of this file from the previous one, which may be this one. Those
    // that bump a display version throw `engine::ContentError` when the component is no number.

    void InitVersion();
    /// The next patch number and display version. A forced app update starts with an empty list of patches.
    void UpdateVersion(const VersionData& old, bool forceApp, bool updateApp);
    /// "1.1.4" becomes "1.1.5", or for a new app "1.2.0".
    void ChangeUpdateShowVersion(const VersionData& old, bool changeAppVersion);
    void ChangeAppShowVersion(const VersionData& old);
    void UpdateAppShowVersion(const VersionData& old) { ChangeAppShowVersion(old); }
    void ChangeUpdateVersion(const VersionData& old);
    void ChangeAppVersion(const VersionData& old);
    void RevertUpdateVersion(const VersionData& old);
    void RevertAppVersion(const VersionData& old) { appVersion = old.appVersion; }
    void RevertAppShowVersion(const VersionData& old) { appShowVersion = old.appShowVersion; }

    std::string platform = "default";
    int appVersion = 0;
    std::string appShowVersion;
    /// The last patch listed.
    int updateVersion = 0;
    std::string updateShowVersion;
    /// These two are no part of the file; only `InitVersion` sets them.
    std::string versionCode;
    bool initVersioned = false;

private:
    struct Patch {
        int version;
        int size;
    };

    std::vector<Patch> patches_;  ///< in the file's order
};

}  // namespace orvane
