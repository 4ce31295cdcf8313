#pragma once

#include "engine/core/Signal.h"
#include "engine/core/objects/Component.h"
#include "engine/widgets/ImageWidget.h"
#include "engine/widgets/input/WidgetEvent.h"

namespace engine {

/// A value from 0 to 1 along a track, which is the widget on its object. With a box collider the player can set it;
/// without one it is a progress bar. Main thread only.
class Slider : public Component, public InputHandler {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("direction", &Slider::direction);
        field("steps", &Slider::steps);
        field("fill", &Slider::fill);
        field("thumb", &Slider::thumb);
        field("value", &Slider::Value, &Slider::SetValue);
    }

    float Value() const { return value_; }
    void SetValue(float value);

    /// Not sent before the slider is created.
    Signal<float> changed;

    /// The way in which the value grows.
    FillDirection direction = FillDirection::Right;
    /// From 2 on, the number of evenly spaced values that it can take.
    int steps = 0;
    /// Filled as far as the value.
    Ref<ImageWidget> fill;
    /// Kept at the value's place on the track.
    Ref<Widget> thumb;

protected:
    void OnDestroy() override { changed.Clear(); }
    void OnLateFrame() override { Show(); }

    /// The share of the track that the thumb covers, and so cannot travel.
    virtual float ThumbShare() const { return 0; }
    /// The player has moved the thumb.
    virtual void OnMoved() {}

    /// 0 for a track that runs across, 1 for an upright one.
    int Axis() const { return direction == FillDirection::Up || direction == FillDirection::Down ? 1 : 0; }
    void Show() const;

private:
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 pixels) override;

    /// Turns a value into a share of the axis, and back.
    float AlongAxis(float value) const;
    void FollowPointer();

    float value_ = 0;
};

}  // namespace engine
