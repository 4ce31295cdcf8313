/*
 * Routes music and interface sounds to script functions, and plays sounds that follow an object
 * itself. For the latter, PlayAudioByGameObject takes an idle emitter from a list or makes one,
 * fetches the clip through a map by path, and hands both on. The map holds one asset reference for
 * each path, which ClearClip gives back.
 */
#include "assets/sound/SoundManager.h"

#include <stdexcept>
#include <utility>

#include "app/scripting/LuaClientOVN.h"
#include "assets/Resourcer.h"
#include "engine/core/values/Format.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/widgets/AddChild.h"

namespace orvane {
namespace {

using engine::AudioClip;
using engine::Ref;
using engine::SceneObject;

constexpr int kChannelCount = 3;
constexpr int kMusicChannel = 0;

}  // namespace

std::shared_ptr<SoundManager>& SoundManager::Held() {
    static std::shared_ptr<SoundManager> held;
    return held;
}

std::shared_ptr<SoundManager> SoundManager::instance() {
    if (!Held()) Held() = std::make_shared<SoundManager>();
    return Held();
}

// A caller's own shared pointer keeps the old manager alive. In instance()->ShutDown() the
// temporary does so until the call has returned.
void SoundManager::ShutDown() {
    Held() = nullptr;
}

// Channel 0 gets musicVolume, and channels 1 and 2 get soundVolume. Each call adds another set of
// three children to the camera.
void SoundManager::Init() const {
    const Ref<SceneObject> camera = SceneObject::FindWithTag(engine::Camera::kMainTag);
    if (!camera) throw std::runtime_error("there is no main camera to carry the sound channels");
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const Ref<SceneObject> carrier = engine::AddChild(*camera);
        carrier->SetName(engine::Format("Audio_{0}", channel));
        engine::AudioSource& source = *carrier->Add<engine::AudioSource>();
        source.playOnEnable = false;
        source.rollOff = engine::RollOff::Linear;
        source.SetVolume(channel == kMusicChannel ? musicVolume : soundVolume);
        source.mute = !(channel == kMusicChannel ? isMusicOpen() : isAudioOpen());
    }
}

bool SoundManager::PlayMusic(std::string_view name, std::optional<std::string_view> /*prefix*/) const {
    LuaClientOVN::CallLuaFunction("GameSoundMgr.PlayBGM", name);
    return true;
}

void SoundManager::PlayVoice(std::string_view name, std::optional<std::string_view> prefix) const {
    PlayAudio(name, prefix);
}

void SoundManager::PlayAudio(std::string_view name, std::optional<std::string_view> prefix) const {
    PlayAudioEx(name, prefix, false);
}

void SoundManager::PlayAudioEx(std::string_view name, std::optional<std::string_view> /*prefix*/,
                               bool /*isCache*/) const {
    LuaClientOVN::CallLuaFunction("GameSoundMgr.PlayUISound", name);
}

void SoundManager::PlayAudioByGameObject(SceneObject* go, std::string_view name,
                                         std::optional<std::string_view> prefix) {
    // The prefix and the name are joined as they are, so a separator between them must be part of
    // one of the two.
    const std::string path = std::string(prefix.value_or(skillSoundEffectPath)).append(name);
    if (!go || path.empty()) return;
    const Ref<SceneObject> target = go;
    const Ref<FollowAudioSource> emitter = FreeEmitter();
    // Without an emitter the clip is not fetched, so no reference is taken for it. A missing clip
    // makes Play return at once, and the emitter stays idle for the next sound.
    if (emitter) emitter->Play(target.Get(), Clip(path).Get());
}

Ref<FollowAudioSource> SoundManager::FreeEmitter() {
    // Emitters that have been destroyed must go first, because the loop below calls isPlaying on
    // each one left.
    std::erase_if(followAudios_, [](const Ref<FollowAudioSource>& emitter) { return !emitter; });
    for (const Ref<FollowAudioSource>& emitter : followAudios_) {
        if (!emitter->isPlaying()) return emitter;
    }
    const Ref<SceneObject> made = Resourcer::Get("Prefabs/Others", "FollowAudio");
    if (!made) return {};
    // The list outlives a level, so its emitters are kept as well and can be used again in the
    // next one.
    made->KeepAcrossLevels();
    return followAudios_.emplace_back(made->GetOrAdd<FollowAudioSource>());
}

Ref<AudioClip> SoundManager::Clip(const std::string& path) {
    // A held clip is gone once the asset cache has been cleared, and its reference with it.
    if (const auto held = clips_.find(path); held != clips_.end() && held->second) return held->second;
    // Drops a dead entry before the new request. A path that yields no clip is then not in the
    // map, and is asked for again next time.
    clips_.erase(path);
    Ref<AudioClip> clip = Resourcer::GetAudioClip(path);
    if (clip) clips_[path] = clip;
    return clip;
}

void SoundManager::ClearClip() {
    // The exchange empties the map before the first Recycle, and the loop runs over the old
    // content. A clip that is already gone is passed over, since its reference went with it.
    for (const auto& [path, clip] : std::exchange(clips_, {})) {
        if (clip) Resourcer::Recycle(path);
    }
}

}  // namespace orvane
