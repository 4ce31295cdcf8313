/*
 * Turns the "PlaySound" animation event into a call of the sound manager with an entry of
 * soundList.
 */
#include "assets/sound/AnimSound.h"

#include "assets/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/values/Text.h"

namespace orvane {

void AnimSound::PlaySound(int index) const {
    if (index < 0 || index >= std::ssize(soundList)) return engine::Log::Error("anima sound index  error：{0}", index);
    SoundManager::instance()->PlayAudioEx(soundList[index], SoundManager::skillSoundEffectPath, isCacheSound);
}

// Answers true for "PlaySound" even when nothing plays. "2" plays the third sound; "abc" becomes
// -1, which PlaySound turns down.
bool AnimSound::Receive(std::string_view method, const std::string& argument) {
    if (method != "PlaySound") return false;
    // An event that names no number means the first sound.
    PlaySound(argument.empty() ? 0 : engine::ParseInt(argument).value_or(-1));
    return true;
}

}  // namespace orvane
