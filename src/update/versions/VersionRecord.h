#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvane {

/// What the cache root holds, as its file "versionData" tells it.
struct VersionRecord {
    static std::string Path();

    /// None when there is no record, or one that cannot be parsed.
    static std::optional<VersionRecord> Read();
    /// Replaces the file in one step. Throws `engine::FileError`.
    void Write() const;

    /// The last patch installed; -1 while that is unknown.
    int level = -1;
    /// The update list: the bundles, without their extension, that load from the cache root before all else.
    std::vector<std::string> updated;
};

}  // namespace orvane
