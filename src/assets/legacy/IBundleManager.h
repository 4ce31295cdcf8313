#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/legacy/IBundleLoader.h"

namespace orvane {

/// Keeps a loader for each bundle of the older scheme, and finds assets across them. Callbacks may be empty. Main
/// thread only.
class IBundleManager {
public:
    using Callback = IBundleLoader::Callback;
    using Loader = std::shared_ptr<IBundleLoader>;
    /// By bundle id, which is also the order in which they are searched.
    using Loaders = std::map<std::string, Loader, std::less<>>;
    using Item = std::optional<VersionBundle>;

    virtual ~IBundleManager() = default;

    /// These answer the first loader that fits, or null.
    virtual Loader Get(std::string_view id) const = 0;
    virtual Loader GetByContentName(std::string_view assetsBundleContentName) const = 0;
    template <class T>
    Loader GetByContentNameAndType(std::string_view assetsBundleContentName) const {
        for (const auto& [id, loader] : GetAllBundleLoader()) {
            if (loader->template GetAsset<T>(assetsBundleContentName)) return loader;
        }
        return nullptr;
    }
    template <class T>
    engine::Ref<T> GetAsset(std::string_view assetName) const {
        const Loader loader = GetByContentNameAndType<T>(assetName);
        return loader ? loader->GetAsset<T>(assetName) : nullptr;
    }
    virtual const Loaders& GetAllBundleLoader() const = 0;

    /// Loads them all, and when the last has ended calls `loadError` if any failed, else `loadComplete`. An empty list
    /// calls neither.
    virtual std::vector<Loader> Loads(const std::vector<Item>& items, Callback loadComplete, Callback loadError) = 0;
    /// Loads a bundle, or joins its load. An absent record is an error, and has no loader.
    virtual Loader Load(const Item& item, Callback loadComplete, Callback loadError) = 0;

    virtual void UnloadUnusedAssets() = 0;
    virtual void Unloads(const std::vector<std::string>& ids, bool unloadAllLoadedObjects) = 0;
    virtual void Unload(const std::string& id, bool unloadAllLoadedObjects) = 0;
};

}  // namespace orvane
