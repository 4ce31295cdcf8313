#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pack/BuildOptions.h"

namespace orvane::pack {

struct PackageReport {
    std::size_t assets = 0;
    std::size_t bundles = 0;
    std::size_t shipped = 0;           ///< of those bundles
    std::vector<std::string> leftOut;  ///< the files that are of no known kind
};

/// Builds a package from a content folder, in place of the one that `app` held. The options are those of the first
/// level unless they are given. The same content gives the same plain bundles, byte for byte.
///
/// Every asset is read first; what is wrong with one is thrown with its file's name, before `app` is touched.
/// Everything must be registered. It loads the content's settings, and sets the obfuscation switches and key of
/// `AssetConst` as the client will. Main thread only.
PackageReport BuildPackage(const std::filesystem::path& content, const std::filesystem::path& app,
                           const std::optional<BuildOptions>& options = std::nullopt);

}  // namespace orvane::pack
