/*
 * Steps clips once a frame and writes their values into scene objects. `Update` runs the derived
 * class's `Step`, for which `Advance` gathers the events passed and `Show` places the objects; the
 * events go out only after that. `Bind` notes the value an object had before this driver first
 * moved it, and `RestoreRestPose` writes those values back.
 */
#include "engine/animation/ClipDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/objects/SceneObject.h"

namespace engine {
namespace {

using Property = Track::Property;

Vector4 ValueOf(const SceneObject& object, Property property) {
    if (property == Property::Position) return {object.LocalPosition(), 0};
    if (property == Property::Scale) return {object.LocalScale(), 0};
    const Quaternion turn = object.LocalRotation();
    return {turn.x, turn.y, turn.z, turn.w};
}

void SetValue(SceneObject& object, Property property, Vector4 value) {
    switch (property) {
        case Property::Position: return object.SetLocalPosition(value);
        case Property::Rotation: return object.SetLocalRotation(Quaternion(value.w, value));
        case Property::Scale: return object.SetLocalScale(value);
    }
}

/// The seconds that playing a clip takes.
double PlayTimeOf(float length) {
    return length > 0 ? length : 1;
}

/// Adds the events between two places, which are in lengths of the clip, in the order passed. An event is passed on
/// leaving its place, or on arriving at the end of a clip that stops there.
void CollectEvents(const AnimationClip& clip, double from, double to, std::vector<ClipEvent>& passed) {
    // An event at the very end of a round shares its place with the start of the next, so a step
    // from exactly 2.0 must still look at round 1, as one from 1.9 does.
    const double firstRound = clip.Loops() && from != 0 ? std::ceil(from) - 1 : 0;
    for (int round = 0; round < (clip.Loops() ? 2 : 1); ++round) {
        for (const ClipEvent& event : clip.Events()) {
            const double place = firstRound + round + event.time / PlayTimeOf(clip.Length());
            const bool atStop = !clip.Loops() && place == 1;
            // The range is half open, so an event at `to` waits for the next step. It is cut to
            // one length: a loop's step from 0.5 to 3.5 passes each event once.
            if (atStop ? from < 1 && to >= 1 : from <= place && place < std::min(to, from + 1)) passed.push_back(event);
        }
    }
}

}  // namespace

void ClipDriver::Update(float seconds) {
    Step(std::isfinite(seconds) ? seconds : 0);
    // The list is emptied first, so a receiver that calls `Update` again does not disturb this
    // loop. An earlier event may have ended this component, hence the question before each.
    for (const ClipEvent& event : std::exchange(passedEvents_, {})) {
        if (IsAlive()) Owner().Deliver(event.method, event.argument);
    }
}

void ClipDriver::Advance(Playback& playback, double seconds) {
    const double from = playback.progress;
    // Half a second of a two-second clip adds 0.25. The sum is not wrapped, since `CollectEvents`
    // needs the round.
    playback.progress += seconds / PlayTimeOf(playback.Length());
    if (playback.clip) CollectEvents(*playback.clip, from, playback.progress, passedEvents_);
}

void ClipDriver::Show(Playback& playback, float share) {
    if (!playback.clip) return;
    const std::vector<Track>& tracks = playback.clip->Tracks();
    if (std::exchange(playback.boundClip, playback.clip.Id()) != playback.clip.Id()) {
        playback.targets.assign(tracks.size(), nullptr);
    }
    // A loop at 2.25 shows 0.25; a clip that does not loop stays at its last pose past 1.
    const double place = playback.Loops() ? playback.progress - std::floor(playback.progress) : playback.progress;
    const float time = static_cast<float>(std::clamp(place, 0.0, 1.0)) * playback.Length();

    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Track& track = tracks[i];
        Ref<SceneObject>& target = playback.targets[i];
        if (!target) target = Bind(track);
        if (!target) continue;
        const Vector4 value = track.ValueAt(time);
        // The blend starts from what the object holds now, including what an earlier `Show` in the
        // same step wrote.
        SetValue(*target, track.property,
                 share < 1 ? track.Between(ValueOf(*target, track.property), value, share) : value);
    }
}

void ClipDriver::RestoreRestPose() {
    std::erase_if(restPose_, [](const auto& entry) { return !entry.second.target; });
    for (const auto& [key, rest] : restPose_) SetValue(*rest.target, key.second, rest.value);
}

void ClipDriver::OnEnable() {
    stepping_ = FrameLoop::At(Stage::Animation, [this] { Update(Clock::Delta()); });
}

void ClipDriver::OnDisable() {
    stepping_.Disconnect();
}

Ref<SceneObject> ClipDriver::Bind(const Track& track) {
    Ref<SceneObject> target = Owner().FindChild(track.path);
    // A handle to a template's own object would keep the template loaded for ever.
    if (!target || target->IsInTemplate()) return {};
    // An entry that exists is kept: on a later binding the object may already have been moved, and
    // its value would no longer be the rest pose.
    restPose_.try_emplace({target.Id().Packed(), track.property}, RestValue{target, ValueOf(*target, track.property)});
    return target;
}

}  // namespace engine
