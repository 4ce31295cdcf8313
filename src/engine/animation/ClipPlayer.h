#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/ClipDriver.h"

namespace engine {

/// Plays one clip at a time, without a controller: the simple way to move an effect or a prop.
class ClipPlayer final : public ClipDriver {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("clip", &ClipPlayer::clip);
        field("clips", &ClipPlayer::clips);
        field("playOnEnable", &ClipPlayer::playOnEnable);
    }

    /// Starts `clip`, or the clip with this name, unless it is playing already. Answers whether there is such a clip.
    bool Play();
    bool Play(std::string_view name);
    /// The objects stay where they are.
    void Stop() { playback_ = {}; }
    /// A clip that does not loop stops at its end.
    bool IsPlaying() const { return static_cast<bool>(playback_.clip); }

    Ref<AnimationClip> clip;
    std::vector<Ref<AnimationClip>> clips;  ///< further ones, to be played by name
    bool playOnEnable = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Step(double seconds) override;

    bool Begin(const Ref<AnimationClip>& chosen);

    Playback playback_;
};

}  // namespace engine
