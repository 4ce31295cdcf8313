#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "assets/legacy/VersionRecords.h"
#include "engine/content/Bundle.h"
#include "engine/core/objects/SceneObject.h"

namespace orvane {

/// Loads one bundle of the older scheme, and serves its assets. Callbacks may be empty. Without an open bundle, or for
/// an empty name, an asset is none. Main thread only.
class IBundleLoader {
public:
    using Callback = std::function<void()>;
    using PrefabCallback = std::function<void(engine::Ref<engine::SceneObject>)>;

    virtual ~IBundleLoader() = default;

    virtual const VersionBundle& versionBundle() const = 0;
    virtual engine::Ref<engine::Bundle> bundle() const = 0;
    virtual bool isLoadComplete() const = 0;
    /// True also after a failure, and after `Unload`.
    virtual bool isLoadEnd() const = 0;

    /// Closes the bundle. A load that is under way fails.
    virtual void Unload(bool unloadAllLoadedObjects) = 0;
    /// Calls exactly one of the two: inside this call when the cache has the bundle.
    virtual void Load(Callback loadComplete, Callback loadError) = 0;
    /// Queues callbacks for the end of the load.
    virtual void WaitLoad(Callback loadComplete, Callback loadError) = 0;

    /// A loader does not follow its transfer: `DownloadManager::GetDownloadData` does.
    virtual float GetProgress() const { return 0; }
    virtual int GetSize() const { return 0; }
    virtual int GetBytesDownloaded() const { return 0; }

    /// A template is asked for as a `SceneObject`.
    template <class T>
    engine::Ref<T> GetAsset(std::string_view name) const {
        return Find(name).As<T>();
    }
    virtual engine::Ref<engine::SceneObject> GetPrefab(std::string_view name) const = 0;
    /// A new instance of the template.
    virtual engine::Ref<engine::SceneObject> GetGameObject(std::string_view name) const = 0;
    virtual void GetPrefabAsync(std::string name, PrefabCallback onComplete) const = 0;
    virtual std::optional<std::string> GetBytes(std::string_view name) const = 0;
    /// Throws when the open bundle has no such text.
    virtual std::optional<std::string> GetText(std::string_view name) const = 0;

private:
    virtual engine::Ref<engine::Object> Find(std::string_view name) const = 0;
};

}  // namespace orvane
