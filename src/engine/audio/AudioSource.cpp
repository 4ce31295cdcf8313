/*
 * Gives a source a voice while it plays and keeps that voice in step with the source's fields.
 * Play makes the voice with the gain of the moment and hands it to the output; SteerAll later
 * passes on fresh gains and loop flags, and stops the sources that no longer play. A source stands
 * in the sounding list just while it holds a voice, so Play and Stop change both together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/objects/SceneObject.h"

namespace engine {
namespace {

std::vector<const AudioListener*>& Listeners() {
    static std::vector<const AudioListener*> listeners;
    return listeners;
}

/// The sources that hold a voice.
std::vector<AudioSource*>& Sounding() {
    static std::vector<AudioSource*> sources;
    return sources;
}

}  // namespace

const AudioListener* AudioListener::Current() {
    return Listeners().empty() ? nullptr : Listeners().back();
}

void AudioListener::OnEnable() {
    Listeners().push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Listeners(), this);
}

void AudioSource::Play() {
    // Ends the earlier voice first, so that a source never holds two or stands in the list twice.
    Stop();
    if (!clip || !IsRunning()) return;
    voice_ = std::make_shared<Voice>(clip->LoadData(), Gain(), loop);
    playedClip_ = clip.Id();
    Sounding().push_back(this);
    AudioOutput::Play(voice_);
}

void AudioSource::Stop() {
    if (!voice_) return;
    std::exchange(voice_, nullptr)->Stop();
    std::erase(Sounding(), this);
}

bool AudioSource::IsPlaying() const {
    // The id is compared because the voice keeps the samples it began with, and would play on
    // after the clip was replaced.
    return voice_ && !voice_->HasEnded() && clip && clip.Id() == playedClip_;
}

float AudioSource::Time() const {
    return IsPlaying() ? voice_->Time() : 0;
}

void AudioSource::SteerAll() {
    // From the end, since stopping a source takes it off the list.
    for (std::size_t index = Sounding().size(); index-- > 0;) {
        AudioSource& source = *Sounding()[index];
        if (source.IsPlaying()) {
            source.voice_->Steer(source.Gain(), source.loop);
        } else {
            source.Stop();
        }
    }
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

Vector2 AudioSource::Gain() const {
    const Vector2 plain(mute ? 0 : volume_);
    const AudioListener* listener = AudioListener::Current();
    if (!listener) return plain;

    const Vector3 offset = Owner().Position() - listener->Owner().Position();
    const float rightward = glm::dot(Normalized(offset), listener->Owner().Right());
    // A source straight to the listener's right has a rightward of 1, which silences the left side
    // and leaves the right one full; straight ahead, 0 leaves both full.
    const Vector2 balance(Clamp01(1 - rightward), Clamp01(1 + rightward));
    return Lerp(plain, plain * balance * Audibility(glm::length(offset)), spatialBlend);
}

float AudioSource::Audibility(float distance) const {
    if (distance <= minDistance) return 1;
    // With the default distances of 1 and 500, a distance of 4 gives 0.25, and from 500 on it
    // stays at 0.002.
    if (rollOff == RollOff::Logarithmic) return Clamp01(minDistance / std::min(distance, maxDistance));
    // The divisor is above zero here, since the distance lies beyond minDistance and short of
    // maxDistance.
    return distance < maxDistance ? Clamp01((maxDistance - distance) / (maxDistance - minDistance)) : 0;
}

}  // namespace engine
