#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/config/PlatformData.h"
#include "engine/core/objects/Data.h"

// The JSON records of the older bundle scheme. Reading skips unknown members, and keeps the default of a missing one.

namespace orvane {

/// One bundle of the list.
struct VersionBundle {
    static VersionBundle Read(const engine::Data& data);

    std::string id;
    std::string url;        ///< its address after the base address, and its file's name below the cache path
    int level = 0;          ///< 0 or less is needed at the start
    std::uint32_t crc = 0;  ///< tells one edition of the file from another; the bytes are not checked against it
    std::uint32_t size = 0;
    bool isEncrypted = false;  ///< the file is a wrapper around the real bundle
};

/// What both versioned records have.
struct VersionedRecord {
    /// The digits run together, as published lists expect: "1.2.10" is 1210, and so above "1.3.0". Throws
    /// `ContentError` when the text has other characters than digits and dots.
    int versionValue() const;

    std::string version;
};

/// The version that the host serves.
struct VersionConfig : VersionedRecord {
    static VersionConfig Read(const engine::Data& data);

    std::string language;
    std::string os;
    std::vector<OtherData> other;
};

/// The bundles of one version.
struct VersionBundleConfig : VersionedRecord {
    static VersionBundleConfig Read(const engine::Data& data);
    std::string ToJson() const;

    std::vector<VersionBundle> bundles;
};

}  // namespace orvane
