#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/objects/Component.h"
#include "engine/core/objects/Data.h"

namespace engine {

class Voice;

/// The ears, which turn with their object. The one enabled last hears.
class AudioListener final : public Component {
public:
    /// Null while none runs.
    static const AudioListener* Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// How a sound fades from full at a source's `minDistance` on to its `maxDistance`.
enum class RollOff {
    Logarithmic,  ///< to half at twice the distance, and no further beyond the end
    Linear,       ///< evenly, to nothing
};
constexpr auto Members(RollOff) {
    return std::to_array<EnumMember<RollOff>>({{"Logarithmic", RollOff::Logarithmic}, {"Linear", RollOff::Linear}});
}

/// Plays a clip from its object's position, while it runs. A change to a field or to the position is heard from the end
/// of the frame on. Replacing or unloading the clip ends the sound. Main thread only.
class AudioSource final : public Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("clip", &AudioSource::clip);
        field("playOnEnable", &AudioSource::playOnEnable);
        field("loop", &AudioSource::loop);
        field("mute", &AudioSource::mute);
        field("volume", &AudioSource::Volume, &AudioSource::SetVolume);
        field("spatialBlend", &AudioSource::spatialBlend);
        field("rollOff", &AudioSource::rollOff);
        field("minDistance", &AudioSource::minDistance);
        field("maxDistance", &AudioSource::maxDistance);
    }

    /// Plays the clip from its start. Without a clip, or while the source does not run, it only stops.
    void Play();
    void Stop();
    /// True also while muted.
    bool IsPlaying() const;
    /// The seconds of the clip that have been played; 0 while it is not playing.
    float Time() const;

    float Volume() const { return volume_; }
    /// Limited to 0..1.
    void SetVolume(float volume) { volume_ = Clamp01(volume); }

    Ref<AudioClip> clip;
    bool playOnEnable = true;
    bool loop = false;
    bool mute = false;
    /// From 0, where the position plays no part, to 1, where distance and direction from the listener count in full.
    float spatialBlend = 0;
    RollOff rollOff = RollOff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

private:
    friend class AudioOutput;

    /// Hands the state of every playing source to its voice.
    static void SteerAll();

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    Vector2 Gain() const;
    float Audibility(float distance) const;

    float volume_ = 1;
    std::shared_ptr<Voice> voice_;
    ObjectId playedClip_;
};

}  // namespace engine
