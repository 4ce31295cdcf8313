#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/logging/Logger.h"
#include "assets/AssetType.h"
#include "engine/content/Bundle.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/core/values/Text.h"

namespace orvane {

/// The one cache of loaded assets, by lower-cased path, each with a count of references. Main thread only.
///
/// Every request searches the cache, and with thousands of entries each pointer that a search follows is a likely miss
/// in the processor's cache. So an entry lives in its node of the map rather than in a pooled record, and it is found
/// through a flat table of hashes rather than through the map's buckets, which lead to the node before the one sought.
///
/// Scripts balance their releases against these rules. A reference is added by every lookup that finds an entry, even
/// when a load follows; by every load that stores its result; and by every asynchronous request whose load brought a
/// bundle or an object, once, also when its path was cached while the load ran. Only `UnLoadAsset` with `full` releases
/// any.
///
/// `T` is the class that the caller wants; for a template it is `engine::SceneObject`. A failed load answers none, with
/// an error line.
class AssetMgr {
public:
    /// The id of a request that cannot be cancelled.
    static constexpr int kNoRequest = -1;

    template <class T>
    using Completion = std::function<void(engine::Ref<T>)>;
    using Progress = std::function<void(float)>;

    struct AssetInfo {
        bool IsHollow() const { return !ab && !obj; }
        std::string ToString() const;

        std::int64_t cite = 0;
        /// None for a built-in resource, and after a release that was not `full`.
        engine::Ref<engine::Bundle> ab;
        /// None for a level's bundle.
        engine::Ref<engine::Object> obj;
        AssetType type = AssetType::def;
    };

    static AssetMgr& instance();

    /// Assets come from bundles, rather than from the built-in resources.
    static inline bool useUpdate = false;

    /// Answers from the cache, or loads inside this call. `isPack`, which some folders imply, makes a hit answer the
    /// bundle's main asset, and throw when that is no T. `type` is only logged.
    template <class T>
    engine::Ref<T> GetAsset(std::string_view path, AssetType type = AssetType::def, bool isPack = false) {
        return Load(path, type, isPack, Kind::Of<T>()).template As<T>();
    }
    /// Calls back exactly once, unless `uid` is cancelled: inside this call for a hit, which throws when it is no T,
    /// and otherwise from a later `Step`. Requests for one path share a load, whose `progress` is that of the first.
    template <class T>
    void GetAssetAsync(std::string_view path, AssetType /*type*/, Completion<T> cb, Progress progress = {},
                       bool isPack = false, int uid = kNoRequest) {
        auto untyped = [cb = std::move(cb)](const engine::Ref<engine::Object>& asset) {
            if (cb) cb(asset.As<T>());
        };
        LoadLater(path, {Kind::Of<T>(), std::move(untyped), uid}, std::move(progress), isPack);
    }
    /// Opens the bundle, takes the asset and closes it again. Nothing is cached or counted.
    template <class T>
    engine::Ref<T> GetAssetWithoutCache(std::string_view path) {
        return LoadUncached(path).As<T>();
    }
    /// Loads from the bundle even when the path is cached, or failing that from the built-in resources.
    template <class T>
    engine::Ref<T> GetAssetsFromAB(std::string_view path, AssetType type) {
        return LoadFromAnywhere(path, type, Kind::Of<T>()).template As<T>();
    }

    // These three take the path as it stands, so it must be in lower case.

    /// The entry, with one more reference; or null. It is good until the next release.
    AssetInfo* GetAssetIn(std::string_view path);
    /// Adds a reference. The bundle and object are stored only where the path has neither yet.
    void UpdateAsset(std::string_view path, engine::Bundle* bundle, engine::Object* object, AssetType type);
    engine::Ref<engine::Bundle> GetAssetsAB(std::string_view path) const;

    /// With `full`, releases `num` references, and unloads bundle and objects when none is left. Without, closes only
    /// the bundle, and changes no count.
    void UnLoadAsset(std::string_view path, bool full, int num);
    void UnloadAll();
    /// A line for each entry, by path.
    std::string GetCacheInfo() const;

    int loadingCount() const { return static_cast<int>(loadingInfo_.size()); }
    /// Cancels one request, or all that have an id. Their loads go on, and the references are released at the end.
    void RemoveAsync(int uid);
    void ClearLoadersCallback();
    /// Abandons every load, and calls nobody.
    void ClearLoaders();

    /// Scripts and the start-up call these two, which have nothing to do.
    void Init() {}
    void CheckClearMirror() {}

    /// Must run once in every frame.
    void Step();
    /// The part of `Step` that advances and completes the loads, oldest first.
    void AsyncLoadHandler();

    /// Collects garbage and unused assets; unless forced, at most once in 2 seconds.
    void GC_ing(bool force);
    /// Cancels the collection that `gcFlg` counts down to.
    void GC(bool /*force*/ = false) { gcFlg = 0; }

    /// Whether the level's bundle is in the update list.
    bool HasSceneUpdate(const std::string& level) const;
    /// Loads the bundle of the level's group, then the level's own; each is half of the progress.
    void LoadUpdateScene(std::string_view level, Progress onProgress, std::function<void()> onCompleted);
    /// The same inside this call, so without progress.
    void LoadUpdateSceneEx(std::string_view level, const Progress& onProgress,
                           const std::function<void()>& onCompleted);
    /// Releases one reference of a level's two bundles.
    void DestroyLastScene();
    void DestroyScene(std::optional<std::string_view> bundleLevel, std::optional<std::string_view> bundleLevelGroup);
    /// Closes the last level's two bundles, and keeps what was loaded from them.
    void CleanSceneBundle();
    const std::optional<std::string>& GetSceneLevel() const { return _lastBundleLevel; }
    const std::optional<std::string>& GetSceneLevelGroup() const { return _lastBundleLevelGroup; }

    /// Lets an object outlive level loads, under a name. False when either is missing, or the name is taken.
    bool RegisterDontDestroyObject(std::optional<std::string> name, engine::SceneObject* object);
    void DestroyDontDestroyObject(const std::string& name);
    void DestroyAllDontDestroyObject();

    /// Drops all that was loaded or pooled, here and in `Resourcer`, for a restart on new content.
    void Clear();

    /// A development build: built-in resources are cached too, and a forced collection lists the cache.
    bool debugFlg = Logger::isDebugBuild();
    /// The steps until a collection; 0 for none.
    int gcFlg = 0;
    /// At each asynchronous or uncached request, lists the paths of all such requests so far as a warning.
    bool printUseAssets = false;

    std::string _sceneDir;
    /// The real time of the last collection.
    double _lastUnloadTime = 0;
    std::map<std::string, engine::Ref<engine::SceneObject>> _resdientObjects;
    std::optional<std::string> _lastBundleLevel;
    std::optional<std::string> _lastBundleLevelGroup;

private:
    /// The class that a caller wants.
    struct Kind {
        template <class T>
        static Kind Of() {
            return {&typeid(T), [](engine::Object* object) { return dynamic_cast<T*>(object) != nullptr; }};
        }
        std::string Name() const { return engine::TypeName(*type); }
        /// None for an object of another class.
        engine::Ref<engine::Object> Filter(const engine::Ref<engine::Object>& object) const;
        /// Throws for one of another class.
        engine::Ref<engine::Object> Cast(const engine::Ref<engine::Object>& object, std::string_view path) const;

        const std::type_info* type;
        bool (*accepts)(engine::Object*);
    };

    struct Request {
        Kind kind;
        Completion<engine::Object> cb;
        int uid;
        std::string_view errorText;
    };

    struct LoadInfo;
    class PathIndex;
    using Loaded = std::pair<engine::Ref<engine::Bundle>, engine::Ref<engine::Object>>;

    AssetMgr();
    ~AssetMgr();

    engine::Ref<engine::Object> Load(std::string_view path, AssetType type, bool isPack, Kind kind);
    engine::Ref<engine::Object> LoadUncached(std::string_view path);
    engine::Ref<engine::Object> LoadFromAnywhere(std::string_view path, AssetType type, Kind kind);
    engine::Ref<engine::Asset> LoadShared(std::string_view path);
    void NoteUse(std::string_view path);

    void LoadLater(std::string_view path, Request request, Progress progress, bool isPack);
    bool IsPending(const LoadInfo& load) const;
    Loaded Harvest(LoadInfo& load);
    void Complete(const std::shared_ptr<LoadInfo>& load);
    void Answer(LoadInfo& load, const Request& request, const Loaded& loaded);
    /// The loads that are pending, and those whose callbacks are running.
    std::vector<std::shared_ptr<LoadInfo>> OpenLoads() const;
    bool IsBeingHandedOut(std::string_view path) const;

    static void UnloadAsset(AssetInfo& entry);
    void NameLevelBundles(std::string_view level);

    engine::TextMap<AssetInfo> assets_;
    std::unique_ptr<PathIndex> index_;  ///< the entries of `assets_`
    engine::TextMap<std::shared_ptr<LoadInfo>> loadingInfo_;
    std::vector<std::shared_ptr<LoadInfo>> completing_;  ///< several when a callback steps the cache
    /// Opened because another asset refers into them. They are no entries, so they change no count.
    std::vector<engine::Ref<engine::Bundle>> sharedBundles_;
    std::set<std::string> useAssets_;
    std::uint64_t loadsStarted_ = 0;
};

}  // namespace orvane
