/*
 * Serves textures, materials, sounds, animations, texts and shaders by path. Textures from
 * `GetTextureByPath` are counted in a table here, while those from `GetAndClose` keep a reference
 * in `AssetMgr` that the caller gives back. Texts are copied out, so their asset is released
 * inside the call. Shaders come from a table that a routine fills over several frames, and
 * `GetShader` answers none until `WarmupShader` has been called and that routine has ended.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include "app/Engine.h"
#include "assets/AssetConst.h"
#include "assets/Resourcer.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/TextAsset.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/materials/Shader.h"
#include "engine/graphics/materials/Texture.h"
#include "ui/UIUtil.h"

namespace orvane {
namespace {

using engine::Ref;
using engine::Shader;
using engine::TextAsset;
using engine::Texture;

// The count is signed because a release may ask for more than was taken; anything at or below 0
// ends the entry.
struct StoredTexture {
    Ref<Texture> texture;
    std::int64_t count = 0;
};

engine::TextMap<StoredTexture>& Textures() {
    static engine::TextMap<StoredTexture> textures;
    return textures;
}

// Empty until the warm-up ends, which `GetShader` tells apart from a table that lacks a name.
std::optional<engine::TextMap<Ref<Shader>>>& Shaders() {
    static std::optional<engine::TextMap<Ref<Shader>>> shaders;
    return shaders;
}

Ref<engine::Bundle> ShaderBundle() {
    return AssetMgr::instance().GetAssetsAB(AssetConst::kShaderBundle);
}

// The bundle is taken by value, so that the routine holds its own reference while it is suspended.
// All requests are started before the first wait, and the results are then collected in order. The
// table is built locally and published at the end, so no caller sees a part of it.
engine::Routine LoadAllShaders(Ref<engine::Bundle> bundle) {
    std::vector<std::shared_ptr<engine::AssetRequest>> requests;
    for (const std::string& file : bundle->FileNames()) {
        requests.push_back(bundle->LoadLater(std::string(engine::AssetPathOf(file))));
    }
    co_await engine::NextFrame();

    engine::TextMap<Ref<Shader>> shaders;
    for (const auto& request : requests) {
        while (!request->IsDone()) co_await engine::NextFrame();
        if (const Ref<Shader> shader = request->Result().As<Shader>()) shaders.emplace(shader->FullName(), shader);
    }
    Shaders() = std::move(shaders);
}

}  // namespace

Ref<Texture> Resourcer::GetTextureByPath(std::string_view path) {
    const auto found = Textures().find(path);
    Ref<Texture> texture = found == Textures().end() ? nullptr : found->second.texture;
    // Reached for a new path, and also for an entry whose texture reference has become empty; such
    // an entry gets the new texture and keeps its count.
    if (!texture) texture = AssetMgr::instance().GetAssetWithoutCache<Texture>(path);
    // A failed load leaves no entry behind, so the next call tries again.
    if (!texture) return {};
    StoredTexture& stored = Textures()[std::string(path)];
    stored.texture = texture;
    ++stored.count;
    return texture;
}

Ref<Texture> Resourcer::GetTexture(std::string_view type, std::string_view name) {
    return GetTextureByPath(GetPathFormat(type, name));
}

// Two `GetTexture` calls bring the count to 2; a release of 1 leaves the texture loaded, and a
// second one unloads it and erases the entry. A path that is not in the table is ignored.
void Resourcer::ReleaseTexture(std::string_view type, std::string_view name, int num) {
    const auto found = Textures().find(GetPathFormat(type, name));
    if (found == Textures().end()) return;
    auto& [texture, count] = found->second;
    count -= num;
    if (count > 0) return;
    if (texture) texture->Unload();
    Textures().erase(found);
}

Ref<Texture> Resourcer::GetTextureEx(std::string_view type, std::string_view name) {
    return GetAndClose<Texture>(GetPathFormat(type, name));
}

Ref<engine::Material> Resourcer::GetMaterial(std::string_view path) {
    return GetAndClose<engine::Material>(path);
}

Ref<engine::AudioClip> Resourcer::GetAudioClip(std::string_view path) {
    // Recorded before the load, so a path that yields no clip is recorded too.
    UIUtil::RecordResource(std::nullopt, path);
    Ref<engine::AudioClip> clip = GetAndClose<engine::AudioClip>(path);
    if (clip) clip->LoadData();
    return clip;
}

Ref<engine::AnimatorController> Resourcer::GetController(std::string_view path) {
    return GetAndClose<engine::AnimatorController>(path);
}

Ref<engine::AnimationClip> Resourcer::GetAnim(std::string_view type, std::string_view name,
                                              std::string_view /*animDir*/) {
    const std::string path = engine::Format(pathFormatAim, "", type, name);
    // Asks `AssetMgr` directly, so the `IsOnDevice` test of `GetAsset` is not applied here.
    return AssetMgr::instance().GetAssetWithoutCache<engine::AnimationClip>(path);
}

std::optional<std::string> Resourcer::GetText(std::string_view type, std::string_view name) {
    const std::optional<std::string> bytes = GetBytes(type, name);
    // Only the text form drops the byte order mark; `GetBytes` returns the content unchanged.
    return bytes ? std::optional<std::string>(engine::WithoutByteOrderMark(*bytes)) : std::nullopt;
}

std::optional<std::string> Resourcer::GetBytes(std::string_view type, std::string_view name) {
    return CopyBytes(GetPathFormat(type, name));
}

std::optional<std::string> Resourcer::CopyBytes(std::string_view path) {
    const Ref<TextAsset> asset = GetAsset<TextAsset>(path);
    // The bytes are copied before the reference goes back. An empty asset gives an empty string, a
    // missing one gives none.
    std::optional<std::string> bytes = asset ? std::optional(asset->Bytes()) : std::nullopt;
    Recycle(path);
    return bytes;
}

void Resourcer::WarmupShader() {
    // Without the bundle no routine starts and the table stays as it was. A repeated warm-up
    // replaces the table, including what `GetShader` has added.
    if (const Ref<engine::Bundle> bundle = ShaderBundle()) Engine::instance()->Start(LoadAllShaders(bundle));
}

Ref<Shader> Resourcer::GetShader(std::string_view shaderFileName) {
    if (!Shaders()) return {};
    if (const auto found = Shaders()->find(shaderFileName); found != Shaders()->end()) return found->second;
    const Ref<engine::Bundle> bundle = ShaderBundle();
    // The file name cannot hold the separator, so `UI/Blur` is looked up as `UI-Blur`.
    const Ref<Shader> shader =
        bundle ? bundle->Load(engine::ReplaceAll(shaderFileName, "/", "-")).As<Shader>() : nullptr;
    // Stored under the name that was asked for. A failed lookup is stored as well, so later calls
    // answer none without trying the bundle again.
    return Shaders()->emplace(shaderFileName, shader).first->second;
}

}  // namespace orvane
