/*
 * Keeps a single playback, which is empty while nothing plays; `Begin` fills it, and `Step`
 * advances it and empties it at the end.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

namespace engine {

bool ClipPlayer::Play() {
    return Begin(clip);
}

bool ClipPlayer::Play(std::string_view name) {
    const auto isNamed = [&](const Ref<AnimationClip>& each) { return each && each->Name() == name; };
    if (isNamed(clip)) return Play();
    const auto found = std::ranges::find_if(clips, isNamed);
    return found != clips.end() && Begin(*found);
}

void ClipPlayer::OnEnable() {
    ClipDriver::OnEnable();
    if (playOnEnable) Play();
}

void ClipPlayer::OnDisable() {
    ClipDriver::OnDisable();
    Stop();
}

void ClipPlayer::Step(double seconds) {
    Advance(playback_, seconds);
    Show(playback_);
    // Comes after `Show`, so that the last pose is written before the clip is let go.
    if (!playback_.Loops() && playback_.progress >= 1) Stop();
}

bool ClipPlayer::Begin(const Ref<AnimationClip>& chosen) {
    if (!chosen) return false;
    // The clip that is playing keeps its progress; another one starts at 0 with no objects bound.
    if (playback_.clip != chosen) playback_ = {.clip = chosen};
    return true;
}

}  // namespace engine
