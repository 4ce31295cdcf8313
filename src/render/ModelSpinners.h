#pragma once

#include "engine/core/objects/SceneObject.h"
#include "engine/widgets/input/WidgetEvent.h"

// Components that let the player turn a shown model, by dragging over their object's collider.

namespace orvane {

/// What the spinners share.
class ModelSpinner : public engine::Component, public engine::InputHandler {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("target", &ModelSpinner::target);
        field("x", &ModelSpinner::x);
        field("z", &ModelSpinner::z);
    }

    /// What is turned; the component's own object when there is none.
    engine::Ref<engine::SceneObject> target;
    // Degrees about these axes that each step of a drag adds, however long it is.
    float x = 0;
    float z = 0;

protected:
    /// Turns the target by half a degree for each pixel, keeps the touch from being a click, and answers the turn.
    engine::Quaternion Spin(float pixels);
};

/// One finger spins the model; two scale it and move it up or down.
class ChangeWithMouse final : public ModelSpinner {
public:
    template <class Field>
    static void ListFields(Field& field) {
        ModelSpinner::ListFields(field);
        field("canSlace", &ChangeWithMouse::canSlace);
        field("speed", &ChangeWithMouse::speed);
        field("ChangeMoudel", &ChangeWithMouse::ChangeMoudel);
        field("Rotionspeed", &ChangeWithMouse::Rotionspeed);
    }

    bool canSlace = true;  ///< whether a pinch does anything
    int speed = 800;       ///< of a pinch
    /// What a pinch changes: its scale within 360..720, and its height within -1200..-600.
    engine::Ref<engine::SceneObject> ChangeMoudel;
    float Rotionspeed = 1;

private:
    void OnFrame() override;
    void OnDrag(engine::Vector2 pixels) override;
    void Pinch(float pixels) const;

    float oldSpread_ = 0;  ///< between the two fingers, in the last frame
    bool canRotion_ = false;
};

/// A drag spins one model, or two alike.
class SpinWithMouseTwo final : public ModelSpinner {
public:
    template <class Field>
    static void ListFields(Field& field) {
        ModelSpinner::ListFields(field);
        field("target2", &SpinWithMouseTwo::target2);
        field("speed", &SpinWithMouseTwo::speed);
    }

    engine::Ref<engine::SceneObject> target2;
    float speed = 1;

private:
    void OnDrag(engine::Vector2 pixels) override;
};

}  // namespace orvane
