#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "assets/legacy/IBundleLoader.h"
#include "engine/core/objects/Component.h"

namespace orvane {

/// Opens a bundle's cached file when the marker beside it holds the record's checksum, and else downloads it first.
/// It needs `Engine` and `GameConfig`. Main thread only.
class BundleLoader final : public IBundleLoader {
public:
    /// The text asset that holds the real bundle, when the record says `isEncrypted`.
    static constexpr char ENCRYPTED_DATA[] = "encryptedData";
    static constexpr int kMaxLoadTimes = 3;

    explicit BundleLoader(VersionBundle item) : versionBundle_(std::move(item)) {}
    BundleLoader(const BundleLoader&) = delete;
    BundleLoader& operator=(const BundleLoader&) = delete;
    ~BundleLoader() override { downloading_.Stop(); }

    const VersionBundle& versionBundle() const override { return versionBundle_; }
    engine::Ref<engine::Bundle> bundle() const override { return bundle_; }
    bool isLoadComplete() const override { return isLoadComplete_; }
    bool isLoadEnd() const override { return isLoadEnd_; }

    void Unload(bool unloadAllLoadedObjects) override;
    void Load(Callback loadComplete, Callback loadError) override;
    void WaitLoad(Callback loadComplete, Callback loadError) override;

    engine::Ref<engine::SceneObject> GetPrefab(std::string_view name) const override;
    engine::Ref<engine::SceneObject> GetGameObject(std::string_view name) const override;
    void GetPrefabAsync(std::string name, PrefabCallback onComplete) const override;
    std::optional<std::string> GetBytes(std::string_view name) const override;
    std::optional<std::string> GetText(std::string_view name) const override;

private:
    struct Waiter {
        Callback onComplete;
        Callback onError;
    };

    engine::Ref<engine::Object> Find(std::string_view name) const override;
    engine::Routine Download(std::filesystem::path file, std::filesystem::path marker);
    bool Open(const std::filesystem::path& file);
    void WriteMarker(const std::filesystem::path& marker) const;
    /// The callbacks may destroy the loader.
    void End(bool complete);

    VersionBundle versionBundle_;
    engine::Ref<engine::Bundle> bundle_;
    bool isLoadComplete_ = false;
    bool isLoadEnd_ = false;
    std::vector<Waiter> waiters_;
    engine::TaskHandle downloading_;
};

}  // namespace orvane
