/*
 * Turns one bundle record into an open bundle and hands out the assets in it. A load first tries
 * the cached file, provided that its marker carries the record's crc, and otherwise starts a
 * routine that fetches the file, opens it and only then writes the marker. Success, failure and
 * `Unload` all finish in `End`, which sets both flags and empties the list of waiters. The getters
 * that answer at once read from whatever `bundle_` holds at that moment.
 */
#include "assets/legacy/BundleLoader.h"

#include <memory>

#include "app/Engine.h"
#include "app/config/GameConfig.h"
#include "assets/legacy/DownloadManager.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Files.h"
#include "io/FileTool.h"

namespace orvane {
namespace {

using namespace engine;

// Takes the request and the callback by value and touches no loader, so it can finish after the
// loader is gone. A null request skips the wait and answers null.
Routine AwaitTemplate(std::shared_ptr<AssetRequest> request, IBundleLoader::PrefabCallback onComplete) {
    while (request && !request->IsDone()) co_await NextFrame();
    if (onComplete) onComplete(request ? Template::RootOf(request->Result()) : nullptr);
}

}  // namespace

void BundleLoader::Unload(bool unloadAllLoadedObjects) {
    if (bundle_) unloadAllLoadedObjects ? bundle_->UnloadWithAssets() : bundle_->Unload();
    bundle_ = {};
    // Those who wait for a load under way get `onError` here. The transfer itself runs on in
    // `DownloadManager`, but no marker is written for it, so a later load fetches the file again.
    End(false);
}

void BundleLoader::Load(Callback loadComplete, Callback loadError) {
    // The caller of `Load` goes to the front and is told before those from `WaitLoad`.
    // `BundleManager` thereby gets its slot back before a waiter's callback asks for another load.
    waiters_.insert(waiters_.begin(), {std::move(loadComplete), std::move(loadError)});
    if (isLoadComplete_) return End(true);
    if (downloading_.IsRunning()) return;
    isLoadEnd_ = false;

    std::filesystem::path file;
    std::filesystem::path marker;
    const auto locate = [&] {
        file = JoinInside(GameConfig::instance()->cachePath(), versionBundle_.url);
        marker = JoinInside(GameConfig::instance()->cachePath(), versionBundle_.id + "_crc");
    };
    if (!Guard(locate)) return End(false);
    if (FileTool::ReadAllText(marker) == std::to_string(versionBundle_.crc) && Open(file)) return End(true);

    // The marker must never vouch for another file than the one that it was written for.
    FileTool::DeleteFile(marker);
    downloading_ = Engine::instance()->Start(Download(file, marker));
}

void BundleLoader::WaitLoad(Callback loadComplete, Callback loadError) {
    waiters_.push_back({std::move(loadComplete), std::move(loadError)});
}

Routine BundleLoader::Download(std::filesystem::path file, std::filesystem::path marker) {
    DownloadManager& downloads = DownloadManager::instance();
    bool opened = false;
    for (int loadTimes = 0; loadTimes < kMaxLoadTimes && !opened; ++loadTimes) {
        // An unloaded loader, or another record, may have asked for the same file.
        while (downloads.IsUnderWay(versionBundle_.url)) co_await NextFrame();
        // Shared with the callback, because the transfer can outlast this routine when the loader
        // is unloaded or destroyed.
        const auto outcome = std::make_shared<std::optional<bool>>();
        downloads.Init();
        downloads.Download(versionBundle_.url, [outcome](bool success) { *outcome = success; });
        while (!outcome->has_value()) co_await NextFrame();
        // A file that arrives but does not open uses up a try as well, and is fetched again.
        opened = **outcome && Open(file);
    }
    if (opened) WriteMarker(marker);
    End(opened);
}

bool BundleLoader::Open(const std::filesystem::path& file) {
    bundle_ = IsFile(file) ? Bundle::OpenFile(file) : nullptr;
    if (bundle_ && versionBundle_.isEncrypted) {
        // `GetBytes` reads through `bundle_`, so the outer bundle must already be in place; the
        // inner one then replaces it.
        std::optional<std::string> inner = GetBytes(ENCRYPTED_DATA);
        if (!inner) Log::Error("The bundle {0} has no {1}", file, ENCRYPTED_DATA);
        bundle_ = inner ? Bundle::OpenBytes(*std::move(inner), file) : nullptr;
    }
    return static_cast<bool>(bundle_);
}

void BundleLoader::WriteMarker(const std::filesystem::path& marker) const {
    if (FileTool::WriteAllText(marker, std::to_string(versionBundle_.crc))) return;
    Log::Error("Error: Write file-crc Error - {0}", versionBundle_.url);
}

void BundleLoader::End(bool complete) {
    std::exchange(downloading_, {}).Stop();
    isLoadComplete_ = complete;
    isLoadEnd_ = true;
    // The list is moved out first, and no member is touched from here on, so a callback may queue
    // new waiters or destroy the loader. `Guard` lets the rest be told when one throws.
    for (const Waiter& waiter : std::exchange(waiters_, {})) {
        if (const Callback& callback = complete ? waiter.onComplete : waiter.onError) Guard(callback);
    }
}

Ref<Object> BundleLoader::Find(std::string_view name) const {
    const Ref<Asset> asset = bundle_ && !name.empty() ? bundle_->Load(name) : nullptr;
    return asset ? asset->Subject() : nullptr;
}

Ref<SceneObject> BundleLoader::GetPrefab(std::string_view name) const {
    return GetAsset<SceneObject>(name);
}

Ref<SceneObject> BundleLoader::GetGameObject(std::string_view name) const {
    const Ref<SceneObject> prefab = GetPrefab(name);
    return prefab ? prefab->Clone() : nullptr;
}

void BundleLoader::GetPrefabAsync(std::string name, PrefabCallback onComplete) const {
    Engine::instance()->Start(
        AwaitTemplate(bundle_ ? bundle_->LoadLater(std::move(name)) : nullptr, std::move(onComplete)));
}

std::optional<std::string> BundleLoader::GetBytes(std::string_view name) const {
    const Ref<TextAsset> text = GetAsset<TextAsset>(name);
    return text ? std::optional(text->Bytes()) : std::nullopt;
}

std::optional<std::string> BundleLoader::GetText(std::string_view name) const {
    if (!bundle_ || name.empty()) return std::nullopt;
    const Ref<TextAsset> text = GetAsset<TextAsset>(name);
    if (!text) throw ContentError(Format("the bundle {0} has no text \"{1}\"", versionBundle_.id, name));
    return std::string(text->Text());
}

}  // namespace orvane
