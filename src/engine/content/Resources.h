#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetRequest.h"
#include "engine/core/objects/Asset.h"

namespace engine {

class AssetSource;

/// The built-in resources: the content files in the package's "resources" folder, found by asset path without regard
/// to case. A loaded asset is kept until it is unloaded or found unused. Main thread only.
class Resources {
public:
    /// Empty when there is no such asset, or when it is damaged, which also writes an error line.
    static Ref<Asset> Load(std::string_view path);
    static std::shared_ptr<AssetRequest> LoadLater(std::string path);
    /// The assets in a folder and below it, by path.
    static std::vector<Ref<Asset>> LoadAll(std::string_view folder);

    /// The asset, or empty; throws `ContentError` when it is damaged.
    static Ref<Asset> LoadPath(std::string_view path);
    /// Finds what a built-in file refers to: among the resources, and then the shared assets.
    static AssetSource& Source();
    /// The lower-case paths of the built-in levels, sorted.
    static std::vector<std::string> LevelPaths();

    /// Frees the assets, built in or of an open bundle, that nobody holds. Destroyed objects, a freed template's too,
    /// hold theirs until the frame is over.
    static void UnloadUnused();
};

}  // namespace engine
