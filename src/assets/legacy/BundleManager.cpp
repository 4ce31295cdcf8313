/*
 * Maps bundle ids to loaders, so that requests for the same bundle share one load. `Load` answers
 * at once for an open bundle, joins a load that has not ended, or makes a loader and starts a
 * routine that waits for a slot. `Loads` puts a shared counter on top of that, to give one answer
 * for a whole list. The map and the slot count have no lock, and rely on all calls coming from one
 * thread.
 */
#include "assets/legacy/BundleManager.h"

#include <utility>

#include "app/Engine.h"
#include "assets/legacy/BundleLoader.h"
#include "engine/content/Resources.h"

namespace orvane {
namespace {

using engine::Log;

constexpr float kSlotCheckSeconds = 0.2F;

/// The loads of one list, which answer together.
struct Batch {
    void OnEnded(bool complete) {
        // One failure decides the answer, but it is held back until the last load ends. With three
        // items of which the second is absent, `remaining` goes to 2 with `failed` set, and
        // `onError` runs when the other two have ended.
        failed |= !complete;
        if (--remaining > 0) return;
        if (const auto& callback = failed ? onError : onComplete) callback();
    }

    std::size_t remaining;
    IBundleManager::Callback onComplete;
    IBundleManager::Callback onError;
    bool failed = false;
};

}  // namespace

BundleManager& BundleManager::instance() {
    static BundleManager manager;
    return manager;
}

BundleManager::Loader BundleManager::Get(std::string_view id) const {
    const auto found = loaders_.find(id);
    return found == loaders_.end() ? nullptr : found->second;
}

BundleManager::Loader BundleManager::GetByContentName(std::string_view assetsBundleContentName) const {
    for (const auto& [id, loader] : loaders_) {
        if (loader->bundle() && loader->bundle()->Contains(assetsBundleContentName)) return loader;
    }
    return nullptr;
}

std::vector<BundleManager::Loader> BundleManager::Loads(const std::vector<Item>& items, Callback loadComplete,
                                                        Callback loadError) {
    const auto batch = std::make_shared<Batch>(Batch{items.size(), std::move(loadComplete), std::move(loadError)});
    const Callback onComplete = [batch] { batch->OnEnded(true); };
    const Callback onError = [batch] { batch->OnEnded(false); };
    std::vector<Loader> loaders;
    loaders.reserve(items.size());
    // An absent item leaves a null in its place, so the loaders keep the positions of the items.
    for (const Item& item : items) loaders.push_back(Load(item, onComplete, onError));
    return loaders;
}

BundleManager::Loader BundleManager::Load(const Item& item, Callback loadComplete, Callback loadError) {
    if (!item) {
        Log::Error("Not found the item");
        if (loadError) loadError();
        return nullptr;
    }
    Loader loader = Get(item->id);
    if (loader && loader->isLoadComplete()) {
        if (loadComplete) loadComplete();
        return loader;
    }

    // A loader that has ended without being complete has failed, and is replaced by a fresh one;
    // one that has not ended is joined, even while it still waits for a slot. Only the id is
    // compared, not the rest of the record.
    const bool isNew = !loader || loader->isLoadEnd();
    if (isNew) loaders_[item->id] = loader = std::make_shared<BundleLoader>(*item);
    loader->WaitLoad(std::move(loadComplete), std::move(loadError));
    if (isNew) Engine::instance()->Start(LoadInFreeSlot(loader));
    return loader;
}

engine::Routine BundleManager::LoadInFreeSlot(Loader loader) {
    while (loadingCount_ >= MAX_LOAD_COUNT_SAME_TIME) co_await engine::Seconds(kSlotCheckSeconds);
    if (loader->isLoadEnd()) co_return;  // it was unloaded while it waited
    ++loadingCount_;
    // Given for both results, since `Load` calls exactly one of them: each slot taken is given
    // back once.
    const Callback freeSlot = [this] { --loadingCount_; };
    loader->Load(freeSlot, freeSlot);
}

void BundleManager::UnloadUnusedAssets() {
    engine::Resources::UnloadUnused();
}

void BundleManager::Unloads(const std::vector<std::string>& ids, bool unloadAllLoadedObjects) {
    for (const std::string& id : ids) Unload(id, unloadAllLoadedObjects);
}

void BundleManager::Unload(const std::string& id, bool unloadAllLoadedObjects) {
    // Out of the map first: the callbacks of a load that ends here may ask for the same id again.
    const auto entry = loaders_.extract(id);
    if (!entry) return Log::Error("Error: Not exist IBundleLoader about {0}", id);
    // The extracted entry still owns the loader, which keeps it alive while its callbacks run.
    entry.mapped()->Unload(unloadAllLoadedObjects);
}

}  // namespace orvane
