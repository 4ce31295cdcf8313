#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetRequest.h"
#include "engine/core/Asset.h"

namespace engine {

class Level;

/// The built-in resources: the content files in the package's "resources" folder, found by asset path without regard
/// to case. A loaded asset is kept until it is unloaded or found unused. Main thread only.
class Resources {
public:
    /// Empty when there is no such asset, or when it is damaged, which also writes an error line.
    static Ref<Asset> Load(std::string_view path);
    static std::shared_ptr<AssetRequest> LoadLater(std::string path);
    /// The assets in a folder and below it, by path.
    static std::vector<Ref<Asset>> LoadAll(std::string_view folder);

    /// Frees the assets, built in or of an open bundle, that nobody holds.
    static void UnloadUnused();
};

}  // namespace engine
