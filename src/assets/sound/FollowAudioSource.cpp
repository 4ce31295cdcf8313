/*
 * Moves an audio source along with its target, and starts a clip once both the source and the clip
 * are known.
 */
#include "assets/sound/FollowAudioSource.h"

#include "assets/sound/SoundManager.h"

namespace orvane {

void FollowAudioSource::Play(engine::SceneObject* followed, engine::AudioClip* clip) {
    if (!followed || !clip) return;
    target = followed;
    clip_ = clip;
    _StartPlay();
}

void FollowAudioSource::SetVolume(float volume) {
    if (audio_) audio_->SetVolume(volume);
}

void FollowAudioSource::OnFirstFrame() {
    audio_ = Owner().GetOrAdd<engine::AudioSource>();
    SetVolume(SoundManager::instance()->soundVolume);
    _StartPlay();
}

void FollowAudioSource::Follow() {
    if (target) Owner().SetPosition(target->Position());
}

void FollowAudioSource::_StartPlay() {
    // Play and OnFirstFrame both end here. Whichever comes first finds the source or the clip
    // missing and returns, and the later one starts the sound.
    if (!clip_ || !audio_) return;
    // Or the sound would begin where the last one ended.
    Follow();
    audio_->clip = clip_;
    audio_->loop = false;
    audio_->Play();
}

}  // namespace orvane
