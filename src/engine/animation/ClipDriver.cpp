#include "engine/animation/ClipDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"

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

/// Whether playing passes a mark; all are in lengths of the clip. A mark at the very end is passed on arriving there,
/// any other on leaving it.
bool Passes(double mark, double from, double to, bool loops) {
    if (loops) return std::ceil(from - mark) < std::ceil(to - mark) && (mark < 1 || to > 1);
    return mark < 1 ? from <= mark && mark < to : from < 1 && to >= 1;
}

}  // namespace

void ClipDriver::Update(float seconds) {
    Step(std::isfinite(seconds) ? seconds : 0);
    for (const ClipEvent& event : std::exchange(passedEvents_, {})) {
        if (IsAlive()) Owner().Deliver(event.method, event.argument);
    }
}

void ClipDriver::Advance(Playback& playback, double seconds) {
    const double length = playback.Length() > 0 ? playback.Length() : 1;
    const double from = std::exchange(playback.progress, playback.progress + seconds / length);
    if (!playback.clip) return;
    for (const ClipEvent& event : playback.clip->Events()) {
        if (Passes(event.time / length, from, playback.progress, playback.Loops())) passedEvents_.push_back(event);
    }
}

void ClipDriver::Show(Playback& playback, float share) {
    if (!playback.clip) return;
    const std::vector<Track>& tracks = playback.clip->Tracks();
    if (std::exchange(playback.boundClip, playback.clip.Id()) != playback.clip.Id()) {
        playback.targets.assign(tracks.size(), nullptr);
    }
    const double place = playback.Loops() ? playback.progress - std::floor(playback.progress) : playback.progress;
    const float time = static_cast<float>(std::clamp(place, 0.0, 1.0)) * playback.Length();

    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Track& track = tracks[i];
        Ref<SceneObject>& target = playback.targets[i];
        if (!target) target = Bind(track);
        if (!target) continue;
        const Vector4 value = track.ValueAt(time);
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
    restPose_.try_emplace({target.Id().Packed(), track.property}, RestValue{target, ValueOf(*target, track.property)});
    return target;
}

}  // namespace engine
