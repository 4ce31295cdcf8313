/*
 * Maps a value to a place on the track and a pointer's place back to a value. Pointer input passes
 * through `SetValue`, which rounds, shows and reports it, and then `OnMoved` tells the derived
 * class that the player was the cause.
 */
#include "engine/widgets/controls/Slider.h"

#include <cmath>
#include <utility>

#include "engine/widgets/input/InputCamera.h"
#include "engine/widgets/layout/Extent.h"

namespace engine {

void Slider::SetValue(float value) {
    value = Clamp01(value);
    // With 5 steps, 0.6 becomes 2.4, rounds to 2 and ends as 0.5.
    if (steps > 1) value = std::round(value * static_cast<float>(steps - 1)) / static_cast<float>(steps - 1);
    // The value is stored even before creation, but then neither shown nor reported.
    if (std::exchange(value_, value) == value || !IsCreated()) return;
    Show();
    changed.Emit(value);
}

void Slider::Show() const {
    if (fill) {
        fill->SetFillDirection(direction);
        fill->SetFillAmount(value_);
    }
    const Widget* track = Owner().Get<Widget>();
    if (!thumb || !track || thumb.Get() == track || !thumb->Owner().Parent()) return;

    const Rect area = track->Area();
    Vector2 share(0.5F);
    // The thumb's centre travels only the uncovered part: with a thumb share of 0.2, values 0 and
    // 1 lie at 0.1 and 0.9.
    share[Axis()] = ThumbShare() / 2 + AlongAxis(value_) * (1 - ThumbShare());
    SceneObject& object = thumb->Owner();
    const Vector2 place = MatrixBetween(Owner(), *object.Parent()) * Vector4(area.Min() + area.Size() * share, 0, 1);
    const Vector3 position(place, object.LocalPosition().z);
    if (IsFinite(position) && position != object.LocalPosition()) object.SetLocalPosition(position);
}

void Slider::OnPress(bool pressed) {
    if (pressed) FollowPointer();
}

void Slider::OnDrag(Vector2 /*pixels*/) {
    FollowPointer();
}

float Slider::AlongAxis(float value) const {
    // Its own inverse, so one method serves both directions: 0.25 becomes 0.75 and back.
    return direction == FillDirection::Left || direction == FillDirection::Down ? 1 - value : value;
}

void Slider::FollowPointer() {
    const Widget* track = Owner().Get<Widget>();
    const Pointer* pointer = InputCamera::CurrentPointer();
    const std::optional<Vector2> place = pointer && track ? pointer->PositionOn(Owner()) : std::nullopt;
    // A thumb that covers the whole track cannot travel, and would make the division below one by
    // zero.
    if (!place || ThumbShare() >= 1) return;
    const Rect area = track->Area();
    const float share = (*place - area.Min())[Axis()] / std::max(area.Size()[Axis()], 1.0F);
    SetValue(AlongAxis((share - ThumbShare() / 2) / (1 - ThumbShare())));
    if (IsAlive()) OnMoved();
}

}  // namespace engine
