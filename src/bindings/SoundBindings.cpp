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
        .Method<&SoundManager::Init>("Init")
        .Method<&SoundManager::ShutDown>("ShutDown")
        .Method<&SoundManager::Puase>("Puase")
        .Method<&SoundManager::PlayMusic>("PlayMusic")
        .Method<&SoundManager::StopMusic>("StopMusic")
        .Method<&SoundManager::PlayVoice>("PlayVoice")
        .Method<&SoundManager::PlayAudio>("PlayAudio")
        .Method<&SoundManager::PlayAudioEx>("PlayAudioEx")
        .Method<&SoundManager::PlayAudioByGameObject>("PlayAudioByGameObject")
        .Method<&SoundManager::ClearClip>("ClearClip");
}

}  // namespace orvane
