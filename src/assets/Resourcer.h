#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "assets/AssetMgr.h"
#include "engine/core/objects/SceneObject.h"
#include "util/ObjectPool.h"

namespace engine {
class AnimationClip;
class AnimatorController;
class AudioClip;
class Material;
class Shader;
class Texture;
}  // namespace engine

namespace orvane {

/// The front door to the assets. It makes instances of templates and pools the idle ones, spreads loading and
/// instantiating over frames, and serves textures, texts, shaders and scripts. Main thread only.
///
/// An asset is named by `type`, its folder, and `name`. Each instance holds one reference of its template in
/// `AssetMgr`, in use or pooled, until it is recycled without pooling or its pool is evicted.
class Resourcer {
public:
    using Instance = engine::Ref<engine::SceneObject>;
    /// Takes none when the template cannot be had.
    using Completion = AssetMgr::Completion<engine::SceneObject>;

    struct Pool {
        std::string path;  ///< in lower case
        std::vector<Instance> instances;
        double useTime = 0;  ///< the real time of the last use
    };

    struct DelayDestroyInfo final : IClear {
        void Clear() override {}

        float delay = 0;  ///< the seconds left
        bool canPool = true;
        std::uint64_t serial = 0;
    };

    struct QueuedLoad {
        std::string path;
        Completion onComplete;
        int uid = 0;
    };

    /// An instance that waits to be made.
    struct LoadInfo final : IClear {
        void Clear() override { *this = {}; }

        std::string path;  ///< in lower case
        Completion onComplete;
        Instance prefab;
        Instance parent;
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
        engine::Vector3 localScale{1};
        int uid = 0;
    };

    /// The pools, records and queues; each list has its oldest first.
    struct Books {
        std::vector<Pool> pools;
        std::unordered_set<Instance> idle;  ///< all that the pools hold
        Instance gameObjectPool;            ///< their inactive parent
        std::unordered_map<Instance, std::string> assets;
        std::unordered_map<Instance, std::shared_ptr<DelayDestroyInfo>> delayDestroy;
        std::deque<QueuedLoad> queueLoad;
        std::deque<std::shared_ptr<LoadInfo>> queueInstances;
        int loadCount = 0;
        int instancesCount = 0;
        int checkCacheFrameCount = 0;
        int uid = 0;
        std::uint64_t delaysScheduled = 0;
    };

    /// With this many pools, a new one evicts the oldest.
    static inline int maxNum = 128;
    /// Eviction spares a pool whose path waits in a queue.
    static inline bool clearCacheSmart = true;
    /// Every `checkCacheFrame` steps, the pools unused for more than `clearCacheTime` real seconds are evicted.
    static inline int clearCacheTime = 180;
    static inline int checkCacheFrame = 300;
    /// Asynchronous loads queue, and one is let through every `loadFrameDelay` × `delayRate` steps, while the cache has
    /// fewer than `loadingMax` pending.
    static inline bool useQueueLoad = true;
    static inline int loadingMax = 3;
    static inline int loadFrameDelay = 1;
    /// One queued instance is made every `instancesFrameDelay` × `delayRate` + 1 steps.
    static inline int instancesFrameDelay = 1;
    /// One more than the number of times that `frameDelay` fits into the last frame.
    static inline int delayRate = 1;
    /// At first use, 10 ms more than a frame at the target rate.
    static float& frameDelay();
    static inline std::string pathFormat = "{0}/{1}";
    static inline std::string pathFormatAim = "Animations/{0}{1}/Animation/{2}";

    static const Books& books() { return TheBooks(); }

    /// Must run once in every frame, after `AssetMgr::Step`.
    static void Step();
    /// Drops the pools, queues, records and scripts, without callbacks. Of the references it releases only those of
    /// the instances that wait to be made: `AssetMgr::Clear` follows it.
    static void Clear();

    static std::string GetPathFormat(std::string_view type, std::string_view name);
    /// From 1 up, and round again.
    static int GetUID();

    /// The gate to `AssetMgr`: what is not on the device is answered with none at once.
    template <class T>
    static engine::Ref<T> GetAsset(std::string_view path) {
        return IsOnDevice(path) ? AssetMgr::instance().GetAsset<T>(path) : nullptr;
    }
    template <class T>
    static void GetAsset(std::string_view path, AssetMgr::Completion<T> onComplete, int uid) {
        if (!IsOnDevice(path)) return onComplete ? onComplete(nullptr) : void();
        AssetMgr::instance().GetAssetAsync<T>(path, AssetType::def, std::move(onComplete), {}, false, uid);
    }

    // Instances, inside the call.

    /// A pooled instance, still below the pools' inactive parent; or a new one; or none.
    static Instance GetPure(std::string_view type, std::string_view name);
    /// Without a parent.
    static Instance Get(std::string_view type, std::string_view name, engine::Vector3 position = {},
                        engine::Quaternion rotation = {});
    /// While the app split is not installed, an empty object stands in for what cannot be had.
    static Instance Get(std::string_view type, std::string_view name, engine::SceneObject* parent,
                        engine::Vector3 localPosition = {}, engine::Quaternion localRotation = {},
                        engine::Vector3 localScale = engine::Vector3(1));
    /// The template itself, with a reference that the caller releases by its path.
    static Instance GetPrefab(std::string_view type, std::string_view name);

    // Instances, later. Each answers an id for `RemoveAsync`, or -1 when a pooled one was handed over inside the call.

    static int GetAsync(std::string_view type, std::string_view name, Completion onComplete);
    static int GetAsync(std::string_view type, std::string_view name, engine::SceneObject* parent,
                        Completion onComplete, engine::Vector3 localPosition = {},
                        engine::Quaternion localRotation = {}, engine::Vector3 localScale = engine::Vector3(1));
    /// After `onComplete`, gives the instance an `EffectNodeControl` unless it has one.
    static int GetEffectAsync(std::string_view type, std::string_view name, engine::SceneObject* parent,
                              Completion onComplete);
    static int GetPrefabAsync(std::string_view type, std::string_view name, Completion onComplete,
                              int uid = AssetMgr::kNoRequest);
    static void RemoveAsync(int uid);

    // Plain copies, which are neither pooled nor counted; none without a template.

    static Instance Clone(engine::SceneObject* prefab, engine::Vector3 position = {}, engine::Quaternion rotation = {});
    static Instance Clone(engine::SceneObject* prefab, engine::SceneObject* parent, engine::Vector3 localPosition = {},
                          engine::Quaternion localRotation = {}, engine::Vector3 localScale = engine::Vector3(1));

    /// Pools an instance that was made here, and destroys any other object. Without `canPool` it releases the
    /// reference, and destroys only when asked. Nothing happens to an instance that is in a pool, nor while the
    /// application quits.
    static void Recycle(engine::SceneObject* go, bool canPool = true, bool destroy = true);
    /// The same after `delay` seconds of frame time, unless it is pooled before. A second request is ignored.
    static void RecycleDelay(engine::SceneObject* go, float delay, bool canPool = true);
    /// Releases references of an asset from `GetPrefab` or the stores; without `full`, only closes its bundle.
    static void Recycle(std::string_view path, int num = 1) { AssetMgr::instance().UnLoadAsset(path, true, num); }
    static void Recycle(std::string_view path, bool full) { AssetMgr::instance().UnLoadAsset(path, full, 1); }

    // The pieces of the above, which scripts also use by themselves.

    static void AddToPool(engine::SceneObject* go, std::string_view path);
    static Instance GetForPool(std::string_view path);
    /// The place of a path's pool, counted from 0; or -1.
    static int GetCacheIndex(std::string_view path);
    /// Records that the instance holds a reference of the path. Throws when it holds one already.
    static void AddAssetRef(std::string_view path, engine::SceneObject& go);
    /// Releases that reference.
    static void RemoveAssetRef(engine::SceneObject* go);
    /// Advances the delayed recycles by `seconds`.
    static void timerHandler(float seconds);
    /// One step of the instantiation queue.
    static void Instantiate();

    /// Evicts the pools that have been unused for too long.
    static void CheckCacheUse();
    /// Evicts one pool: destroys its instances, and releases their references.
    static void ClearCache(int index);
    static void ClearCache(std::string_view path);
    /// Carries out the delayed recycles now, and evicts every pool.
    static void ClearCacheAll();
    /// None of these three calls back. The instances that wait to be made give back their templates' references, but
    /// the instances that `ClearAsset` forgets keep theirs counted, as the scripts expect.
    static void ClearQueueLoad();
    static void ClearQueueInstance();
    static void ClearAsset();

    // The stores (ResourcerStores.cpp).

    /// The store counts each answer under the path as it is spelled; `ReleaseTexture` unloads a texture at 0.
    static engine::Ref<engine::Texture> GetTextureByPath(std::string_view path);
    static engine::Ref<engine::Texture> GetTexture(std::string_view type, std::string_view name);
    static void ReleaseTexture(std::string_view type, std::string_view name, int num);
    /// Scripts call it, and expect nothing of it.
    static void PrintTexture() {}

    /// Each comes with a reference, which the caller releases by its path.
    static engine::Ref<engine::Texture> GetTextureEx(std::string_view type, std::string_view name);
    static engine::Ref<engine::Material> GetMaterial(std::string_view path);
    static engine::Ref<engine::AudioClip> GetAudioClip(std::string_view path);
    static engine::Ref<engine::AnimatorController> GetController(std::string_view path);

    /// Loaded anew each time, and not counted: `Avtar` keeps the clips. `animDir` plays no part in the path.
    static engine::Ref<engine::AnimationClip> GetAnim(std::string_view type, std::string_view name,
                                                      std::string_view animDir);

    /// Copies; the asset is released at once.
    static std::optional<std::string> GetText(std::string_view type, std::string_view name);
    static std::optional<std::string> GetBytes(std::string_view type, std::string_view name);

    /// Loads every shader of the cached shader bundle, over the next frames.
    static void WarmupShader();
    /// By the name in its head, or by its file's name with "-" for "/". None until the warm-up has ended.
    static engine::Ref<engine::Shader> GetShader(std::string_view shaderFileName);

    // The scripts (ResourcerScripts.cpp).

    /// A script's source. With bundles on it is known by its file name alone, and a downloaded one is served only when
    /// the digest list accepts it.
    static std::optional<std::string> GetLua(std::string_view type, std::string_view name);
    /// Reads all scripts from their bundle. `GetLua` does it when they are not there yet.
    static void PreloadLuaScript();
    /// Reads them from a plain ZIP file in the cache root instead, unless they are there. Throws when it is unusable.
    static void InitLuaScripts();
    static void ClearLuaBytes();
    /// Scripts pass their bytes through these two.
    static std::string decode(std::string bytes) { return bytes; }
    static std::string encode(std::string bytes) { return bytes; }

private:
    static Books& TheBooks();
    static bool IsOnDevice(std::string_view path);
    static void ReleaseQueuedLoad();
    static bool IsQueued(std::string_view path);
    /// Drops an instance that waits to be made, and releases the reference of its template.
    static void Unqueue(std::shared_ptr<LoadInfo> info);
    static void RecycleScheduled(const Instance& instance, std::uint64_t serial);
    static void Unschedule(const Instance& instance);

    static std::optional<std::string> CopyBytes(std::string_view path);

    /// Through the gate, and then the bundle is closed.
    template <class T>
    static engine::Ref<T> GetAndClose(std::string_view path) {
        engine::Ref<T> asset = GetAsset<T>(path);
        Recycle(path, false);
        return asset;
    }
};

}  // namespace orvane
