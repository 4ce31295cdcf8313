#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "update/versions/VersionData.h"

namespace orvane::pack {

struct PublishReport {
    enum class Outcome { Unchanged, NewApp, Patch };

    Outcome outcome = Outcome::Unchanged;
    VersionData version;               ///< what the host offers now
    std::vector<std::string> bundles;  ///< those of a patch
};

/// Makes a host folder offer a package. For an app version that is new to the host that is the package itself; after
/// that, one patch with the bundles that changed. The version file is written last, so the folder may be served
/// meanwhile, and a run that was cut short can be repeated.
///
/// Throws, before anything is written, for a package that would leave some client with a mix of versions. It loads the
/// package's settings. Main thread only.
PublishReport Publish(const std::filesystem::path& app, const std::filesystem::path& host);

}  // namespace orvane::pack
