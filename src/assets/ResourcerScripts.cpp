/*
 * Keeps the script sources in memory, in one table keyed by file name, and serves them to
 * `GetLua`. The table is filled by `PreloadLuaScript` from a bundle or by `InitLuaScripts` from an
 * archive, and each puts it in place when it is complete. `GetLua` fills it on demand, and checks
 * a downloaded source as it hands it out, not when it is loaded. Without `useUpdate` the table is
 * bypassed and the script is read as an ordinary text asset.
 */
#include <stdexcept>

#include "app/Engine.h"
#include "app/logging/Logger.h"
#include "assets/AssetConst.h"
#include "assets/BundleCreater.h"
#include "assets/Resourcer.h"
#include "engine/content/AssetKind.h"
#include "engine/content/TextAsset.h"
#include "engine/core/values/DateTime.h"
#include "io/archives/ZipReader.h"
#include "io/ciphers/BundleCryptosystem.h"
#include "io/ciphers/EncryptUtil.h"
#include "update/AssetsBehaviour.h"

namespace orvane {
namespace {

using engine::Log;
using engine::Ref;
using engine::ReplaceAll;

struct ScriptStore {
    // Decides whether `IsTrusted` asks the digest list; it holds for the whole table, not for
    // single scripts.
    bool downloaded;
    engine::TextMap<std::string> luaBytes;  ///< by `KeyOf`
};

// Empty means not loaded yet, which is what makes `GetLua` preload. A table without scripts counts
// as loaded and is not filled again.
std::optional<ScriptStore>& Store() {
    static std::optional<ScriptStore> store;
    return store;
}

// Folder and letter case drop out, so `ui/Main` and `shop/main` come to one key. File names must
// therefore be unique across folders.
std::string KeyOf(std::string_view fileName) {
    return engine::ToLower(engine::AfterLast(engine::AssetPathOf(fileName), '/'));
}

/// Packaged scripts are not checked, so that a build which is newer than its host's list still starts.
bool IsTrusted(const ScriptStore& store, std::string_view source) {
    // The digest is computed last, so packaged scripts and a switched-off check do not pay for it.
    return !store.downloaded || !BundleCryptosystem::IsCheckOn() ||
           BundleCryptosystem::CheckContainThisMD5(EncryptUtil::md5(source));
}

void ReportUnusableScripts(const std::string& text) {
    Log::Error(text);
    AssetsBehaviour::AlertAndQuit(text);
}

}  // namespace

std::optional<std::string> Resourcer::GetLua(std::string_view /*type*/, std::string_view name) {
    // Dots stand for folders here: `ui.main.lua` is read from `Lua/ui/main`.
    if (!AssetMgr::useUpdate) return CopyBytes("Lua/" + ReplaceAll(ReplaceAll(name, ".lua", ""), ".", "/"));
    if (!Store()) PreloadLuaScript();

    const std::string key = KeyOf(name);
    // The store is tested again because a preload that finds no bundle leaves it empty.
    if (!Store() || !Store()->luaBytes.contains(key)) {
        Logger::LogError("not found lua:{0}", key);
        return std::nullopt;
    }
    const std::string& source = Store()->luaBytes.at(key);
    // An empty script is answered with none, before the digest check and without a log line.
    if (source.empty()) return std::nullopt;
    if (IsTrusted(*Store(), source)) return source;
    Log::Error("The downloaded script {0} is not on the digest list, so it is not run", name);
    return std::nullopt;
}

void Resourcer::PreloadLuaScript() {
    const Ref<engine::Bundle> bundle = BundleCreater::GetBundleByPath(AssetConst::kLuaBundle);
    if (!bundle) return ReportUnusableScripts("Preload. Don't load bundle of lua !");
    BundleCryptosystem::SetXXTeaKeyBytes();

    // A bundle whose name is its path in the cache was downloaded; one from elsewhere counts as
    // packaged.
    ScriptStore store{bundle->Name() == BundleCreater::GetBundleCachePath(AssetConst::kLuaBundle)};
    for (const Ref<engine::Asset>& asset : bundle->LoadAll()) {
        const Ref<engine::TextAsset> script = asset.As<engine::TextAsset>();
        if (!script) continue;
        const std::string key = engine::ToLower(script->Name());
        // `try_emplace` does not overwrite, so of two scripts with one name the first stays in the
        // table.
        if (!store.luaBytes.try_emplace(key, BundleCryptosystem::ConfuseLuaFile(script->Bytes())).second) {
            ReportUnusableScripts("Preload. Contain same lua file. fileName=" + script->Name());
        }
    }
    Store() = std::move(store);
    Engine::DebugGameFlow("PreloadLuaScript OK! luaBytes count = {0}", Store()->luaBytes.size());
}

void Resourcer::InitLuaScripts() {
    constexpr std::int64_t kMillisecondsInHour = 3'600'000;
    constexpr std::size_t kUsualCount = 3000;
    if (Store()) return;
    Log::Plain("InitLuaScripts {0}", engine::DateTime::LocalNow().Milliseconds() % kMillisecondsInHour);

    // The store is set only when it is whole: half of one would keep `GetLua` from ever trying the bundle.
    ScriptStore store{true};
    store.luaBytes.reserve(kUsualCount);
    ZipReader archive = ZipReader::OpenFile(BundleCreater::GetBundleCachePath("lua//Lua"));
    for (std::size_t index = 0; index < archive.Count(); ++index) {
        const ArchiveEntry entry = archive.Entry(index);
        if (entry.kind == ArchiveEntry::Kind::Folder) continue;
        // Entries are stored as they are read, without the `ConfuseLuaFile` step that bundled
        // scripts go through.
        if (!store.luaBytes.try_emplace(KeyOf(entry.name), archive.ReadAll(index)).second) {
            throw std::runtime_error("two scripts have the file name of " + entry.name);
        }
    }
    Store() = std::move(store);
}

void Resourcer::ClearLuaBytes() {
    // The next `GetLua` with bundles on preloads from the bundle, unless `InitLuaScripts` has
    // filled the store before it.
    Store().reset();
}

}  // namespace orvane
