#include "pack/PackagePlan.h"

#include <algorithm>

#include "assets/AssetConst.h"
#include "engine/core/values/Text.h"

namespace orvane::pack {
namespace {

using engine::EqualsIgnoringCase;

/// The client finds these by itself: built in, or in bundles that it keeps open.
bool IsShared(const ContentFile& file) {
    return AssetConst::InResoures(AssetConst::GetAssetType(file.path)) || !AssetConst::CanUnLoadAsset(file.path);
}

/// These are never loaded from a bundle.
bool IsOnlyBuiltIn(const ContentFile& file) {
    return file.path == "scenes/boot" || file.path == "scenes/loading" ||
           EqualsIgnoringCase(file.path, AssetConst::UPDATE_VERSION);
}

/// "scenes/city_com/" for the level "scenes/city_01".
std::string GroupFolderOf(const ContentFile& level) {
    const std::string scenes = AssetConst::GetAssetDir(AssetType::scene);
    return scenes + AssetConst::GetSceneCom(AssetConst::GetSceneGroup(level.path.substr(scenes.size()))) + '/';
}

/// A whole folder's bundle lies in that folder, and has its name: "shader/shader" for "shader/".
std::string BundlePathOf(const std::string& folder) {
    return folder + std::string(engine::AfterLast(std::string_view(folder).substr(0, folder.size() - 1), '/'));
}

ContentFiles PlanFolder(const Content& content, const std::string& folder) {
    ContentFiles files = content.In(folder);
    const auto isMainAsset = [path = BundlePathOf(folder)](const ContentFile* file) { return file->path == path; };
    std::stable_partition(files.begin(), files.end(), isMainAsset);
    return content.WithReferences(std::move(files), IsShared);
}

}  // namespace

std::map<std::string, ContentFiles> PlanBundles(const Content& content) {
    std::map<std::string, ContentFiles> bundles;
    for (const ContentFile* file : content.In("")) {
        if (IsOnlyBuiltIn(*file)) continue;
        const auto planFolder = [&](const std::string& folder) {
            const auto [bundle, isNew] = bundles.try_emplace(BundlePathOf(folder));
            // An asset with the bundle's own path may have come first.
            if (isNew || file->IsLevel()) bundle->second = PlanFolder(content, folder);
        };
        const AssetType type = AssetConst::GetAssetType(file->path);
        if (type == AssetType::lua || type == AssetType::shader) {
            planFolder(AssetConst::GetAssetDir(type));
        } else if (type == AssetType::scene && file->IsLevel()) {
            // The client opens the group's bundle before each level, so there is one even when it is empty.
            const std::string group = GroupFolderOf(*file);
            planFolder(group);
            const auto isElsewhere = [&](const ContentFile& other) { return IsShared(other) || other.IsIn(group); };
            bundles.emplace(file->path, content.WithReferences({file}, isElsewhere));
        } else {
            bundles.emplace(file->path, content.WithReferences({file}, IsShared));
        }
    }
    return bundles;
}

ContentFiles PlanResources(const Content& content) {
    ContentFiles files = content.In("");
    std::erase_if(files, [](const ContentFile* file) {
        return !IsOnlyBuiltIn(*file) && !EqualsIgnoringCase(file->path, AssetConst::PRELOAD_FILES) &&
               !AssetConst::InResoures(AssetConst::GetAssetType(file->path));
    });
    return content.WithReferences(std::move(files), [](const ContentFile&) { return false; });
}

}  // namespace orvane::pack
