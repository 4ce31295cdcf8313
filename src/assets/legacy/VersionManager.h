#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "assets/legacy/VersionRecords.h"

namespace orvane {

/// Reads the version and the bundle list of the older bundle scheme, which nothing in the framework starts. It needs
/// `Engine` and `GameConfig`. Callbacks may be empty; a failure is an error line and then `onError`. Main thread only.
class VersionManager {
public:
    using Callback = std::function<void()>;

    static VersionManager& instance();
    VersionManager(const VersionManager&) = delete;
    VersionManager& operator=(const VersionManager&) = delete;

    /// Fetches `version` from the setting `legacyVersionUrl`.
    void LoadVersion(Callback onComplete, Callback onError);
    /// After that, takes the first list that is not older than it: the cached one, the built-in one, or else the one at
    /// the setting `legacyConfigUrl`, which it caches.
    void LoadConfig(Callback onComplete, Callback onError);

    /// None when the list lacks it, or, after an error line, when there is no list yet.
    std::optional<VersionBundle> GetVersionBundle(std::string_view id) const;

    const std::optional<VersionConfig>& version() const { return version_; }
    const std::optional<std::vector<VersionBundle>>& shouldLoadBundles() const { return shouldLoadBundles_; }

private:
    VersionManager() = default;

    /// None when the host must be asked. Throws when there can be no answer.
    std::optional<VersionBundleConfig> FindLocalList() const;

    std::optional<VersionConfig> version_;
    std::optional<std::vector<VersionBundle>> shouldLoadBundles_;
};

}  // namespace orvane
