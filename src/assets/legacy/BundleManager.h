#pragma once

#include "assets/legacy/IBundleManager.h"
#include "engine/core/frame/Routine.h"

namespace orvane {

/// The one manager of the older bundle scheme, which nothing in the framework starts. It runs a few loads at a time; a
/// further one looks for a free slot five times a second. Main thread only.
class BundleManager final : public IBundleManager {
public:
    static constexpr int MAX_LOAD_COUNT_SAME_TIME = 5;

    static BundleManager& instance();
    BundleManager(const BundleManager&) = delete;
    BundleManager& operator=(const BundleManager&) = delete;

    Loader Get(std::string_view id) const override;
    Loader GetByContentName(std::string_view assetsBundleContentName) const override;
    const Loaders& GetAllBundleLoader() const override { return loaders_; }

    std::vector<Loader> Loads(const std::vector<Item>& items, Callback loadComplete, Callback loadError) override;
    Loader Load(const Item& item, Callback loadComplete, Callback loadError) override;

    void UnloadUnusedAssets() override;
    void Unloads(const std::vector<std::string>& ids, bool unloadAllLoadedObjects) override;
    void Unload(const std::string& id, bool unloadAllLoadedObjects) override;

private:
    BundleManager() = default;

    engine::Routine LoadInFreeSlot(Loader loader);

    Loaders loaders_;
    int loadingCount_ = 0;
};

}  // namespace orvane
