#include "pack/Content.h"

#include <memory>
#include <set>
#include <utility>

#include <lua.hpp>

#include "assets/AssetConst.h"
#include "engine/content/AssetKind.h"
#include "engine/content/Level.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"

namespace orvane::pack {
namespace {

using namespace engine;

bool HasExtension(std::string_view name, std::string_view extension) {
    return EqualsIgnoringCase(name.substr(AssetPathOf(name).size()), extension);
}

void Compile(const std::string& name, std::string_view source) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), &lua_close);
    if (!lua) throw std::bad_alloc();
    // The compiler would shorten a long name. Given none, its message begins with the line: ":3: ...".
    if (luaL_loadbuffer(lua.get(), source.data(), source.size(), "=") == 0) return;
    throw ContentError(name + lua_tostring(lua.get(), -1));
}

}  // namespace

bool ContentFile::IsLevel() const {
    return HasExtension(name, ".level");
}

Content::Content(std::filesystem::path folder) : folder_(std::move(folder)) {
    for (const std::string& name : ListFiles(folder_)) Add(name);
    CheckScripts();
    for (auto& [path, file] : files_) Check(file);
    referred_.clear();
}

ContentFiles Content::In(std::string_view lowerCaseFolder) const {
    ContentFiles files;
    for (auto at = files_.lower_bound(lowerCaseFolder); at != files_.end() && at->second.IsIn(lowerCaseFolder); ++at) {
        files.push_back(&at->second);
    }
    return files;
}

ContentFiles Content::WithReferences(ContentFiles files,
                                     const std::function<bool(const ContentFile&)>& isElsewhere) const {
    std::set<const ContentFile*> seen(files.begin(), files.end());
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (const std::string& path : files[i]->references) {
            const ContentFile& file = files_.at(path);
            if (seen.insert(&file).second && !isElsewhere(file)) files.push_back(&file);
        }
    }
    return files;
}

void Content::Add(const std::string& name) {
    if (name.starts_with('.') || name.find("/.") != std::string::npos) return;
    if (!AssetKind::Of(name)) return strangers_.push_back(name);

    // The side files have no way to escape their separators.
    if (name.find_first_of(",:;\\") != std::string::npos || !IsValidUtf8(name)) {
        throw ContentError(name + ": a name must be UTF-8, without \",\", \":\", \";\" or \"\\\"");
    }
    const std::string path = ToLower(AssetPathOf(name));
    if (EqualsIgnoringCase(path, AssetConst::APP_STREAM_FILES))
        throw ContentError(name + ": the packer writes this list");
    const auto [entry, isNew] = files_.emplace(path, ContentFile{name, path});
    if (!isNew) throw ContentError(Format("{0} and {1} have the same asset path", entry->second.name, name));
}

void Content::Check(ContentFile& file) {
    const std::string bytes = ReadFile(FileOf(file));
    const Ref<Asset> asset = AssetKind::Read({file.name, bytes, *this});
    if (const auto level = asset.As<Level>()) level->Verify(*this);
    if (HasExtension(file.name, ".lua")) Compile(file.name, bytes);
    if (file.IsIn(AssetConst::GetAssetDir(AssetType::lua)) && !asset.As<TextAsset>()) {
        throw ContentError(file.name + ": only scripts and other texts may lie in this folder");
    }

    if (AssetKind::Of(file.name)->form != AssetKind::Form::Json) return;
    for (const std::string& path : Data::Parse(bytes, file.name).ReferredAssets()) {
        if (!files_.contains(file.references.emplace_back(ToLower(path)))) {
            throw ContentError(Format("{0}: there is no asset \"{1}\"", file.name, path));
        }
    }
}

void Content::CheckScripts() const {
    // The client tells scripts apart by their file names alone.
    std::map<std::string_view, std::string_view> byName;
    for (const ContentFile* script : In(AssetConst::GetAssetDir(AssetType::lua))) {
        const auto [first, isNew] = byName.emplace(AfterLast(script->path, '/'), script->name);
        if (!isNew)
            throw ContentError(Format("the scripts {0} and {1} share a file name", first->second, script->name));
    }
}

Ref<Asset> Content::Resolve(std::string_view path) {
    const auto found = files_.find(ToLower(path));
    if (found == files_.end() || found->second.IsLevel()) return {};
    const ContentFile& file = found->second;
    Ref<Asset>& asset = referred_[file.path];
    if (!asset) asset = AssetKind::Read({file.name, ReadFile(FileOf(file)), *this});
    return asset;
}

}  // namespace orvane::pack
