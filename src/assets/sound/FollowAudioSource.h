#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/objects/Component.h"
#include "engine/core/objects/SceneObject.h"

namespace orvane {

/// An emitter that plays a clip once and follows an object meanwhile. It takes its object's audio source, or adds one,
/// in its first frame; a clip given earlier waits for that. Main thread only.
class FollowAudioSource final : public engine::Component {
public:
    /// Does nothing unless both are there.
    void Play(engine::SceneObject* followed, engine::AudioClip* clip);
    bool isPlaying() const { return audio_ && audio_->IsPlaying(); }
    /// From the first frame on.
    void SetVolume(float volume);

    engine::Ref<engine::SceneObject> target;

private:
    void OnFirstFrame() override;
    void OnFrame() override { Follow(); }

    void Follow();
    void _StartPlay();

    engine::Ref<engine::AudioSource> audio_;
    engine::Ref<engine::AudioClip> clip_;
};

}  // namespace orvane
