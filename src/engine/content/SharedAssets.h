#pragma once

#include <functional>
#include <string_view>

#include "engine/core/objects/Asset.h"

namespace engine {

/// Finds an asset that a file refers to and that does not lie beside it, as those of the shared folders do not.
/// Main thread only.
class SharedAssets {
public:
    /// Asks the open bundles, then the built-in resources, then the provider. Throws `ContentError` when the asset is
    /// damaged.
    static Ref<Asset> Find(std::string_view path);

    /// The last resort: it may open the bundle that holds the asset.
    static void SetProvider(std::function<Ref<Asset>(std::string_view path)> provider);
};

}  // namespace engine
