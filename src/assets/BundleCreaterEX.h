#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "assets/BundleCreater.h"

namespace orvane {

/// A `BundleCreater` that takes packaged bundles from the entries of the store's expansion file itself: extracted into
/// the cache root on demand, or opened from memory. Nothing starts it; expansion-file builds read the mounted file.
/// What it does not declare, the name map and the key included, it shares with its base. Main thread only.
class BundleCreaterEX : public BundleCreater {
public:
    /// Lists the expansion file's entries, unless it has, and runs `UnzipPreLoadBundle`.
    static void Init();
    /// On the first run of an app version, extracts the bundles of the preload list afresh.
    static void UnzipPreLoadBundle();
    /// A failure is an error line, and false.
    static bool UnzipBundleToCache(std::string_view path);

    /// From the cache root if the bundle was there when it was first asked for, and else from the expansion file.
    static engine::Ref<engine::Bundle> GetBundle(std::string_view path);
    /// From the cache root only, unless check-bag mode finds an obfuscated file.
    static engine::Ref<engine::Bundle> GetBundleByPath(std::string_view path);
    /// The path is taken as it is given.
    static engine::Ref<engine::Bundle> LoadBundleFromCache(std::string_view path);
    static engine::Ref<engine::Bundle> LoadBundleFromZip(std::string_view path);

    /// Extracts the bundle if the cache root lacks it, and starts its download from there.
    static std::shared_ptr<engine::Download> GetBundleWWW(std::string_view path);
    static std::string GetBundleZipWWWPath(std::string_view path);
    /// Both are the cache root's address, or in check-bag mode the obfuscated file's name.
    static std::string GetBundleWWWPath(std::string_view path);
    static std::string GetBundleFilePath(std::string_view path) { return GetBundleWWWPath(path); }
};

}  // namespace orvane
