/*
 * Each frame moves a position between 0 and 1 by unscaled time, eases it and hands it to `Show`,
 * which a subclass turns into a scale or a side length. `Play` sets the direction but leaves the
 * position alone, so a tween can turn round midway. At an end the repeat kind decides whether it
 * wraps, bounces or stops, and a stop runs the waiting calls.
 */
#include "engine/widgets/tweens/TweenComponents.h"

#include <cmath>
#include <utility>

#include "engine/core/frame/Clock.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/widgets/Widget.h"

namespace engine {

void TweenComponent::Play(bool forward) {
    forward_ = forward;
    playing = true;
}

void TweenComponent::Rewind() {
    time_ = forward_ ? 0 : 1;
    Show(time_);
}

void TweenComponent::WhenFinished(std::function<void()> call) {
    if (call) finishCalls_.push_back(std::move(call));
}

void TweenComponent::Restart(float seconds) {
    duration = seconds;
    repeatKind = Repeat::Once;
    time_ = 0;
    Play(true);
    SetEnabled(true);
}

void TweenComponent::OnFrame() {
    if (!playing) return;
    // With the cap, one long frame cannot carry the position a whole run past an end; a duration
    // of 0 arrives in one frame.
    const float step = duration > 0 ? std::min(Clock::UnscaledDelta() / duration, 1.0F) : 1;
    time_ += forward_ ? step : -step;
    const float end = forward_ ? 1 : 0;
    if (forward_ ? time_ >= end : time_ <= end) {
        switch (repeatKind) {
            case Repeat::Loop: time_ += forward_ ? -1 : 1; break;
            case Repeat::PingPong:
                // The overshoot is mirrored: 1.2 on the way forward becomes 2 - 1.2 = 0.8 on the
                // way back.
                time_ = 2 * end - time_;
                forward_ = !forward_;
                break;
            default: time_ = end; playing = false;
        }
    }
    Show(Eased(ease, time_));
    if (playing) return;
    // The list is emptied first, so a call may add another or restart the tween.
    for (const auto& call : std::exchange(finishCalls_, {})) Guard(call);
}

void ScaleTween::Show(float progress) {
    const Vector3 scale = Mixed(from, to, progress);
    if (IsFinite(scale)) Owner().SetLocalScale(scale);
}

void SideTween::Begin(Widget& widget, int length, float seconds) {
    widget_ = widget;
    from = widget.Size()[axis_];
    to = length;
    Restart(seconds);
}

void SideTween::Show(float progress) {
    Widget* widget = widget_ ? widget_.Get() : Owner().Get<Widget>();
    if (!widget) return;
    glm::ivec2 size = widget->Size();
    size[axis_] = SaturateToInt(std::round(Mixed<double>(from, to, progress)));
    widget->SetSize(size.x, size.y);
}

}  // namespace engine
