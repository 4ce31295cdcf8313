/*
 * Lists the resource folder once into a map from lower-case asset path to file name and handle,
 * and reads each file when it is first asked for. LoadPath does the work and throws on damage;
 * Load wraps it, logging the error and returning empty, and LoadAll and LoadLater go through Load.
 * The map's handle keeps an asset alive until UnloadUnused finds that it is the last one.
 */
#include "engine/content/Resources.h"

#include <map>
#include <utility>

#include "engine/content/AssetKind.h"
#include "engine/content/Bundle.h"
#include "engine/content/SharedAssets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/values/Text.h"

namespace engine {
namespace {

struct Resource {
    std::string fileName;
    Ref<Asset> loaded;
};

/// By lower-case asset path.
using Index = std::map<std::string, Resource, std::less<>>;

std::filesystem::path Folder() {
    return Platform::AppFolder() + "/resources";
}

/// A package does not change while it runs, so its folder is listed once.
Index& TheIndex() {
    static Index index = [] {
        Index listed;
        for (const std::string& fileName : ListFiles(Folder())) {
            // emplace keeps the first entry, so of two files whose paths differ only in case, the
            // one that sorts first is used.
            if (AssetKind::Of(fileName)) listed.emplace(ToLower(AssetPathOf(fileName)), Resource{fileName});
        }
        return listed;
    }();
    return index;
}

class ResourceSource final : public AssetSource {
public:
    Ref<Asset> Resolve(std::string_view path) override {
        Ref<Asset> asset = Resources::LoadPath(path);
        // The resources are asked first, so a built-in file gets its own neighbour even if an open
        // bundle has the same path.
        return asset ? asset : SharedAssets::Find(path);
    }
};

}  // namespace

Ref<Asset> Resources::LoadPath(std::string_view path) {
    const auto found = TheIndex().find(ToLower(path));
    if (found == TheIndex().end()) return {};
    auto& [fileName, loaded] = found->second;
    try {
        // When reading throws, the handle stays empty, so the next call tries the file again.
        if (!loaded) loaded = AssetKind::Read({fileName, ReadFile(Folder() / fileName), Source()});
    } catch (const FileError& error) {
        // Load catches only ContentError, so an unreadable file has to be turned into one.
        throw ContentError(error.what());
    }
    return loaded;
}

Ref<Asset> Resources::Load(std::string_view path) {
    try {
        return LoadPath(path);
    } catch (const ContentError& error) {
        Log::Error("Cannot load a built-in resource: {0}", error.what());
        return {};
    }
}

std::shared_ptr<AssetRequest> Resources::LoadLater(std::string path) {
    return AssetRequest::Start([path = std::move(path)] { return Load(path); });
}

std::vector<Ref<Asset>> Resources::LoadAll(std::string_view folder) {
    std::string prefix = ToLower(folder);
    // The slash ends the folder's name: "ui" becomes "ui/", which does not match "ui2/icon". An
    // empty folder stays empty and matches every path.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<Ref<Asset>> assets;
    const Index& index = TheIndex();
    // Keys that share a prefix lie side by side in the sorted map, so the walk can stop at the
    // first that differs.
    for (auto at = index.lower_bound(prefix); at != index.end() && at->first.starts_with(prefix); ++at) {
        if (Ref<Asset> asset = Load(at->first)) assets.push_back(std::move(asset));
    }
    return assets;
}

AssetSource& Resources::Source() {
    static ResourceSource source;
    return source;
}

std::vector<std::string> Resources::LevelPaths() {
    std::vector<std::string> paths;
    for (const auto& [path, resource] : TheIndex()) {
        if (ToLower(resource.fileName).ends_with(".level")) paths.push_back(path);
    }
    return paths;
}

void Resources::UnloadUnused() {
    // Letting go of one asset may leave those that it referred to unused.
    for (bool released = true; released;) {
        released = false;
        // If A holds B and B is visited first, pass one frees A, pass two frees B, and pass three
        // frees nothing and ends the loop.
        for (auto& [path, resource] : TheIndex()) released |= DropIfLastHandle(resource.loaded);
        for (const Ref<Bundle>& bundle : Bundle::AllOpen()) released |= bundle->ReleaseUnused();
    }
}

}  // namespace engine
