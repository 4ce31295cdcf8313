/*
 * Finds out which bundle records apply, by comparing the versions of up to three lists with the
 * one version that the host names. `LoadVersion` must have succeeded before `LoadConfig`, which
 * fails otherwise. `LoadConfig` then looks for a local list that is new enough, and goes to the
 * host only when there is none. Both fetches run through the same routine, which hands the text to
 * a function that parses and stores it. `GetVersionBundle` answers from the list that was stored
 * last.
 */
#include "assets/legacy/VersionManager.h"

#include <algorithm>
#include <utility>

#include "app/Engine.h"
#include "app/config/GameConfig.h"
#include "app/logging/Logger.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/web/Download.h"

namespace orvane {
namespace {

using Callback = VersionManager::Callback;
using engine::ContentError;

constexpr char kLocalCacheConfig[] = "version_config.dat";
constexpr char kLocalResConfig[] = "MAIN/config";

template <class Record>
Record Parse(std::string_view json, const std::string& source) {
    auto record = engine::Data::Parse(engine::WithoutByteOrderMark(json), source).As<Record>();
    record.versionValue();  // one that cannot be compared is refused here, and never stored
    return record;
}

std::string CachedListPath() {
    return GameConfig::instance()->cachePath() + kLocalCacheConfig;
}

std::optional<VersionBundleConfig> ReadCachedList() {
    const std::string path = CachedListPath();
    try {
        // A missing file is no error and just gives none. One that cannot be read or parsed gives
        // an error line and then also none, so the search goes on with the built-in list.
        if (engine::IsFile(path)) return Parse<VersionBundleConfig>(engine::ReadFile(path), path);
    } catch (const std::exception& error) {
        Logger::LogError("VersionManager:Read - Error: {0}", error.what());
    }
    return std::nullopt;
}

void WriteCachedList(const VersionBundleConfig& list) {
    try {
        // A failure here does not fail the load, as the list is already in use; it only means that
        // a later run cannot find it in the cache.
        engine::ReplaceFile(CachedListPath(), list.ToJson());
    } catch (const std::exception& error) {
        Logger::LogError("VersionManager:Write - Error: {0}", error.what());
    }
}

/// Runs a step, and answers whether it succeeded; its failure is an error line, and then `onError`.
bool Attempt(const std::function<void()>& step, const Callback& onError) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Logger::LogError(error.what());
    }
    // Called outside the `try`, so what the callback itself throws is not taken for a failure of
    // the step.
    if (onError) onError();
    return false;
}

/// Downloads a text and hands it to `take`, which may throw.
engine::Routine Fetch(std::string address, std::string failurePrefix, std::function<void(std::string_view)> take,
                      Callback onComplete, Callback onError) {
    const std::shared_ptr<engine::Download> download = engine::Download::GetText(std::move(address));
    while (!download->IsDone()) co_await engine::NextFrame();
    const auto takeAnswer = [&] {
        if (download->HasFailed()) throw ContentError(failurePrefix + download->Error());
        take(download->Text());
    };
    // `onComplete` runs after `Attempt` has returned, so an exception from it does not lead to
    // `onError` as well.
    if (Attempt(takeAnswer, onError) && onComplete) onComplete();
}

}  // namespace

VersionManager& VersionManager::instance() {
    static VersionManager manager;
    return manager;
}

void VersionManager::LoadVersion(Callback onComplete, Callback onError) {
    const std::string address = engine::Settings::Text("legacyVersionUrl");
    // Parsing comes before the assignment, so a bad answer leaves an earlier version in place.
    const auto take = [this, address](std::string_view json) { version_ = Parse<VersionConfig>(json, address); };
    Engine::instance()->Start(Fetch(address, address + " : ", take, std::move(onComplete), std::move(onError)));
}

void VersionManager::LoadConfig(Callback onComplete, Callback onError) {
    std::optional<VersionBundleConfig> local;
    // There are three ways on from here: a throw ends in `onError`, a list is used inside this
    // call, and none leads to the fetch, which answers later.
    if (!Attempt([&] { local = FindLocalList(); }, onError)) return;
    if (local) {
        shouldLoadBundles_ = local->bundles;
        if (onComplete) onComplete();
        return;
    }

    const std::string address = engine::Settings::Text("legacyConfigUrl");
    const auto take = [this, address](std::string_view json) {
        const auto list = Parse<VersionBundleConfig>(json, address);
        shouldLoadBundles_ = list.bundles;
        // The host's list is kept without a comparison with `version_`. If it is older than that,
        // the next `LoadConfig` passes over the cached copy again.
        WriteCachedList(list);
    };
    Engine::instance()->Start(Fetch(address, "", take, std::move(onComplete), std::move(onError)));
}

std::optional<VersionBundleConfig> VersionManager::FindLocalList() const {
    if (!version_) throw ContentError("the version must be loaded before the bundle list");
    std::optional<VersionBundleConfig> list = ReadCachedList();
    // An equal version is enough. With version 7, a cached list of 7 is taken, while one of 6 is
    // passed over for the built-in list.
    if (list && list->versionValue() >= version_->versionValue()) return list;

    const auto builtIn = engine::Resources::Load(kLocalResConfig).As<engine::TextAsset>();
    // A built-in list that is missing or empty is a failure, not a reason to ask the host; only
    // one that is too old leads there.
    if (!builtIn || builtIn->Text().empty()) throw ContentError("读取本地config文件失败");
    list = Parse<VersionBundleConfig>(builtIn->Text(), kLocalResConfig);
    return list->versionValue() >= version_->versionValue() ? list : std::nullopt;
}

std::optional<VersionBundle> VersionManager::GetVersionBundle(std::string_view id) const {
    if (!shouldLoadBundles_) {
        Logger::LogError("VersionManager:GetVersion - Not exist VersionConfig");
        return std::nullopt;
    }
    // Answers a copy of the first record with this id, which stays valid when another list is
    // loaded.
    const auto found = std::ranges::find(*shouldLoadBundles_, id, &VersionBundle::id);
    return found == shouldLoadBundles_->end() ? std::nullopt : std::optional(*found);
}

}  // namespace orvane
