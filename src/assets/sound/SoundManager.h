#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetPathConfig.h"
#include "assets/sound/FollowAudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/values/Text.h"

namespace orvane {

/// Plays the sounds that follow an object, and hands music and interface sounds on to the scripts' `GameSoundMgr`,
/// which finds them by name alone. Main thread only.
class SoundManager {
public:
    static constexpr std::string_view skillSoundEffectPath = AssetPathConfig::skillSoundEffectPath;
    static constexpr std::string_view uiSoundEffectPath = AssetPathConfig::uiSoundEffectPath;
    static constexpr std::string_view bgMusicPath = AssetPathConfig::bgMusicPath;

    static std::shared_ptr<SoundManager> instance();
    /// Forgets the instance; the next use makes a new one.
    void ShutDown();

    /// Gives the main camera the sources "Audio_0" to "Audio_2", for music, voice and the interface. They are muted:
    /// the scripts that play on them switch them on. Throws when there is no main camera.
    void Init() const;

    /// Calls `GameSoundMgr.PlayBGM`, and answers true whether or not there is such a function.
    bool PlayMusic(std::string_view name, std::optional<std::string_view> prefix = {}) const;
    /// These three call `GameSoundMgr.PlayUISound`.
    void PlayVoice(std::string_view name, std::optional<std::string_view> prefix = {}) const;
    void PlayAudio(std::string_view name, std::optional<std::string_view> prefix = {}) const;
    void PlayAudioEx(std::string_view name, std::optional<std::string_view> prefix, bool isCache) const;

    /// Plays the clip at `prefix` + `name`, by default a skill sound, once, from wherever the object goes. Nothing
    /// happens when either is missing.
    void PlayAudioByGameObject(engine::SceneObject* go, std::string_view name,
                               std::optional<std::string_view> prefix = {});
    /// Releases the clips that it has played.
    void ClearClip();

    // The scripts stop and switch their own sounds, and still call these, which do nothing.
    void Puase(bool /*val*/) const {}
    void StopMusic() const {}
    bool isAudioOpen() const { return false; }
    bool isMusicOpen() const { return false; }

    /// For the sources made from now on.
    float soundVolume = 0.5F;
    float musicVolume = 0.5F;

private:
    static std::shared_ptr<SoundManager>& Held();

    engine::Ref<FollowAudioSource> FreeEmitter();
    engine::Ref<engine::AudioClip> Clip(const std::string& path);

    engine::TextMap<engine::Ref<engine::AudioClip>> clips_;  ///< each holds one reference in the asset cache
    std::vector<engine::Ref<FollowAudioSource>> followAudios_;
};

}  // namespace orvane
