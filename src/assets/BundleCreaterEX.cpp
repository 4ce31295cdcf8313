/*
 * Serves bundles out of the expansion file, which is one large archive, by way of a name-to-index
 * map of its entries. `Init` fills that map and then extracts the preload list; the zip lookups
 * find nothing until it has run. After that a request goes either to the cache root or to the
 * archive, and a remembered yes or no for the path decides which. The methods are static and share
 * one process-wide state, so those that redeclare a base name hide it rather than override it: a
 * call through `BundleCreater` still reaches the base version.
 */
#include "assets/BundleCreaterEX.h"

#include <functional>
#include <optional>
#include <utility>

#include "app/Engine.h"
#include "assets/AssetConst.h"
#include "engine/content/Bundle.h"
#include "engine/core/Files.h"
#include "engine/device/ExpansionFile.h"
#include "engine/web/Download.h"
#include "io/archives/ZipReader.h"
#include "update/VersionMgr.h"

namespace orvane {
namespace {

using engine::Bundle;
using engine::ExpansionFile;
using engine::Log;
using engine::Ref;

struct State {
    std::string zipPath;
    std::optional<ZipReader> zipArchive;       ///< kept open: opening reads the list of all its entries
    engine::TextMap<std::size_t> zipEntryMap;  ///< the index of each file in it
    engine::TextMap<bool> hasUpdateMap;        ///< whether the cache root has a bundle, as last seen
};

// Built on first use and kept for the whole run, so there is no start-up order to respect.
State& TheState() {
    static State state;
    return state;
}

std::string EntryOf(std::string_view path) {
    return std::string(path) + AssetConst::BUNDLE_EXTENSION;
}

/// Throws when the expansion file is damaged, and then maps nothing.
void MapEntries(State& state) {
    // Both the archive and the map are built in locals and moved in together at the end. An
    // exception on the way leaves the old pair untouched, so an index in the map fits the open
    // archive.
    ZipReader archive = ZipReader::OpenFile(state.zipPath);
    engine::TextMap<std::size_t> entries;
    for (std::size_t index = 0; index < archive.Count(); ++index) {
        const ArchiveEntry entry = archive.Entry(index);
        // Folders are skipped. If a name occurs twice, the first entry wins, because `try_emplace`
        // leaves an existing key alone.
        if (entry.kind == ArchiveEntry::Kind::File) entries.try_emplace(entry.name, index);
    }
    state.zipArchive = std::move(archive);
    state.zipEntryMap = std::move(entries);
}

/// The entry must be mapped.
void ReadEntry(const std::string& entry, const ByteSink& sink) {
    // `zipArchive` may be dereferenced here because a mapped entry implies an open archive; an
    // unmapped name makes `at` throw.
    TheState().zipArchive->Read(TheState().zipEntryMap.at(entry), sink);
}

}  // namespace

void BundleCreaterEX::Init() {
    State& state = TheState();
    Log::Plain("BundleCreater.Init() {0}", state.zipEntryMap.size());
    // An empty map counts as not yet listed, so after a failure a later call tries again.
    if (!state.zipEntryMap.empty()) return;
    // A missing folder or main file becomes an empty path, which fails the file test below and
    // ends in the error line.
    state.zipPath = ExpansionFile::MainPath(ExpansionFile::Folder().value_or("")).value_or("");
    if (!engine::IsFile(state.zipPath)) return Log::Error("not zip file  {0}", state.zipPath);
    MapEntries(state);
    Log::Error("zipEntryMap.count:  {0}", state.zipEntryMap.size());
    UnzipPreLoadBundle();
}

void BundleCreaterEX::UnzipPreLoadBundle() {
    if (!VersionMgr::instance().CheckAppDecode()) return;
    for (const std::string& path : VersionMgr::instance().GetPreloadFileList()) {
        // The script bundle is left out: its cached file is neither removed nor replaced here.
        if (path == VersionMgr::m_peloadIdx_luaScript) continue;
        // An older version's file must not stand in for one that this version lacks.
        engine::Guard([&] { std::filesystem::remove(engine::JoinInside(AssetConst::localCacheURI(), EntryOf(path))); });
        UnzipBundleToCache(path);
    }
}

// Does not touch `hasUpdateMap`. If `GetBundle` has already noted the bundle as absent, it goes on
// reading the archive after a direct call to this.
bool BundleCreaterEX::UnzipBundleToCache(std::string_view path) {
    if (!TheState().zipEntryMap.contains(EntryOf(path))) {
        Log::Error("www bundle not find in Zip : {0}", path);
        return false;
    }
    try {
        WriteToFile(engine::JoinInside(AssetConst::localCacheURI(), EntryOf(path)),
                    std::bind_front(ReadEntry, EntryOf(path)));
        return true;
    } catch (const std::exception& error) {
        Log::Error("{0} unZip bundle error: {1}", path, error.what());
        return false;
    }
}

Ref<Bundle> BundleCreaterEX::GetBundle(std::string_view path) {
    // The file test runs on each call, but its answer is stored only for a path not seen before;
    // for a known path the older answer stands.
    const auto [known, isNew] = TheState().hasUpdateMap.try_emplace(std::string(path), IsBundleFileExist(path));
    if (!known->second) return LoadBundleFromZip(path);
    Ref<Bundle> bundle = LoadBundleFromCache(path);
    // A first answer that led to no bundle is forgotten, so the next call looks at the cache root
    // afresh.
    if (!bundle && isNew) TheState().hasUpdateMap.erase(std::string(path));
    return bundle;
}

Ref<Bundle> BundleCreaterEX::GetBundleByPath(std::string_view path) {
    if (Ref<Bundle> decoded = IsObfuscated(path) ? GetDecryptionBundle(path) : nullptr) return decoded;
    Log::Plain("Decode GetBundleByPath path = {0}", path);
    if (IsBundleFileExist(path)) return LoadBundleFromCache(path);
    const std::string file = GetBundleCachePath(path);
    Log::Error(
        "GetBundleByPath() why dont find file ? \n"
        "localCacheURI exists ? = {0} \n"
        "path = {1} ; filePath = >{2}< ; filePathLen = {3} \n",
        engine::IsFolder(AssetConst::localCacheURI()), path, file, engine::CountCharacters(file));
    return {};
}

Ref<Bundle> BundleCreaterEX::LoadBundleFromCache(std::string_view path) {
    return Bundle::OpenFile(GetBundleCachePath(path));
}

Ref<Bundle> BundleCreaterEX::LoadBundleFromZip(std::string_view path) {
    const std::string entry = EntryOf(path);
    if (!TheState().zipEntryMap.contains(entry)) {
        Engine::DebugGameFlow("BundleCreater.LoadBundleFromZip getFromZip bundle fail: {0} zip count ={1}", entry,
                              TheState().zipEntryMap.size());
        return {};
    }
    std::string bytes;
    // The pieces are joined in memory, and nothing is written to the cache root. A read that fails
    // midway gives none, so a partial bundle is not opened.
    if (!engine::Guard([&] { ReadEntry(entry, [&](std::string_view piece) { bytes += piece; }); })) return {};
    return Bundle::OpenBytes(std::move(bytes), GetBundleZipWWWPath(path));
}

std::shared_ptr<engine::Download> BundleCreaterEX::GetBundleWWW(std::string_view path) {
    bool& present = TheState().hasUpdateMap.try_emplace(std::string(path), IsBundleFileExist(path)).first->second;
    // Writes through the reference into `hasUpdateMap`, so after a successful extraction
    // `GetBundle` uses the cached file too. A failure stays false and is retried on the next call,
    // though the download below starts either way.
    if (!present) present = UnzipBundleToCache(path);
    return engine::Download::Get(GetBundleCacheWWWPath(path));
}

std::string BundleCreaterEX::GetBundleZipWWWPath(std::string_view path) {
    return "file://" + TheState().zipPath + '/' + EntryOf(path);
}

std::string BundleCreaterEX::GetBundleWWWPath(std::string_view path) {
    return IsObfuscated(path) ? DecryptPath(path) : GetBundleCacheWWWPath(path);
}

}  // namespace orvane
