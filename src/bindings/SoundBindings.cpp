#include "assets/sound/SoundManager.h"
#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"

namespace orvane {
namespace {

/// The scripts write the two switches, which stay off.
void IgnoreSwitch(SoundManager& /*self*/, bool /*open*/) {}

}  // namespace

void BindSound(engine::Binder& lua) {
    lua.Class<SoundManager>("SoundManager")
        .Constant("skillSoundEffectPath", SoundManager::skillSoundEffectPath)
        .Constant("uiSoundEffectPath", SoundManager::uiSoundEffectPath)
        .Constant("bgMusicPath", SoundManager::bgMusicPath)
        .StaticProperty("instance", &SoundManager::instance)
        .Property("soundVolume", &SoundManager::soundVolume)
        .Property("musicVolume", &SoundManager::musicVolume)
        .Property("isAudioOpen", &SoundManager::isAudioOpen, &IgnoreSwitch)
        .Property("isMusicOpen", &SoundManager::isMusicOpen, &IgnoreSwitch)
        .Method("Init", &SoundManager::Init)
        .Method("ShutDown", &SoundManager::ShutDown)
        .Method("Puase", &SoundManager::Puase)
        .Method("PlayMusic", &SoundManager::PlayMusic)
        .Method("StopMusic", &SoundManager::StopMusic)
        .Method("PlayVoice", &SoundManager::PlayVoice)
        .Method("PlayAudio", &SoundManager::PlayAudio)
        .Method("PlayAudioEx", &SoundManager::PlayAudioEx)
        .Method("PlayAudioByGameObject", &SoundManager::PlayAudioByGameObject)
        .Method("ClearClip", &SoundManager::ClearClip);
}

}  // namespace orvane
