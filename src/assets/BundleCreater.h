#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Bundle.h"
#include "engine/core/values/Text.h"

namespace engine {
class Download;
}

namespace orvane {

/// Turns a lower-case asset path into an open bundle: from the cache root, else from the streaming root, and in
/// check-bag mode first from the streaming root's obfuscated file. App sources are never obfuscated.
///
/// What cannot be opened answers none; only a malformed obfuscated file throws. Main thread only, but once the set-up
/// is done any thread may call `Decryption` and `DecryptPathNewToOld`.
class BundleCreater {
public:
    /// Reports, once in a run, that the packaged bundles are ready.
    static void Init();

    static std::string GetBundleCachePath(std::string_view path);
    static std::string GetBundleFullPath(std::string_view path) { return GetBundleCachePath(path); }
    static std::string GetBundleStreamingPath(std::string_view path);
    static std::string GetBundleCacheWWWPath(std::string_view path);
    static std::string GetBundleStreamingWWWPath(std::string_view path);
    static std::string GetPathWithoutExtension(std::string_view path);
    /// Whether the cache root has the bundle.
    static bool IsBundleFileExist(std::string_view path);

    static engine::Ref<engine::Bundle> GetBundleByPath(std::string_view path);
    /// The same without check-bag mode.
    static engine::Ref<engine::Bundle> GetBundle(std::string_view path);
    /// From the cache root only. The font bundle comes with all its assets loaded.
    static engine::Ref<engine::Bundle> LoadBundleFromCache(std::string_view path);
    /// `GetBundle`, but an error line and none when the cache root lacks the bundle.
    static engine::Ref<engine::Bundle> TryGetBundleByPath(std::string_view path);
    /// Opens the bytes of a built-in text asset.
    static engine::Ref<engine::Bundle> GetBundleInResources(std::string_view path);

    /// Where to download the bundle from. For an obfuscated one that is the bare file name, whose download fails; it
    /// is `GetBundleByWWW` that reads the file.
    static std::string GetBundleWWWPath(std::string_view path);
    /// The bundle of a download that has ended, whose bytes it takes. `name` is what `GetBundleWWWPath` answered, or
    /// none when the address came from elsewhere.
    static engine::Ref<engine::Bundle> GetBundleByWWW(engine::Download& download,
                                                      const std::optional<std::string>& name);

    /// Reads the streaming root's name map. Throws when it is missing or malformed.
    static void SetFileDic();
    /// Takes the mask key from `AssetConst` as it stands. It must come before the first masked file.
    static void SetXXTeaKeyBytes();
    /// A pair list whose keys and values have lost their extensions. Throws when it is malformed.
    static engine::TextMap<std::string> StrToDic(std::string_view text);
    /// Enters obfuscated file names in `nameToHead`, under the names that they have without their random start.
    static void SetHeadDic(const std::vector<std::string>& names);
    static const engine::TextMap<std::string>& nameToHead();

    /// The name of a bundle's obfuscated file; the plain name when the map lacks it.
    static std::string DecryptPath(std::string_view path);
    /// The way back, from file name to file name.
    static std::string DecryptPathNewToOld(std::string_view name);
    /// Drops the head and the mask of an obfuscated file, as the switches of `AssetConst` say, and decodes the LZ4
    /// block that is left. Throws `CodecError` unless that gives exactly `size` bytes.
    static std::string Decryption(std::string bytes, int size);

protected:
    /// Only running scripts can turn check-bag mode on, so what starts them is packaged in plain form.
    static bool IsObfuscated(std::string_view path);
    /// The obfuscated file of a path, or of a download; none, after an error line, when it is not listed or not there.
    static engine::Ref<engine::Bundle> GetDecryptionBundle(std::string_view path);
    static engine::Ref<engine::Bundle> GetDecryptionBundleByWWW(const engine::Download& download,
                                                                const std::optional<std::string>& name);
};

}  // namespace orvane
