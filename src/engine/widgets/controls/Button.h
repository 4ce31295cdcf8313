#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/core/objects/Component.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/input/WidgetEvent.h"

namespace engine {

/// Reports the clicks on its object, which needs a box collider, and tints a widget to show its state. Main thread
/// only.
class Button : public Component, public InputHandler {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("target", &Button::target);
        field("hoverTint", &Button::hoverTint);
        field("pressedTint", &Button::pressedTint);
        field("disabledTint", &Button::disabledTint);
        field("interactable", &Button::IsInteractable, &Button::SetInteractable);
        field("receiver", &Button::receiver);
        field("message", &Button::message);
    }

    /// A button that is not interactable still covers what lies behind it.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    /// Does what a click does.
    void Click();

    /// `button.clicked.Connect(...).Detach()` listens for as long as the button lives.
    Signal<> clicked;

    /// The widget that is tinted; by default the one on the same object.
    Ref<Widget> target;
    Color hoverTint{0.92F, 0.92F, 0.92F};
    Color pressedTint{0.75F, 0.75F, 0.75F};
    Color disabledTint{0.5F, 0.5F, 0.5F};
    /// How content binds a click: `message` is delivered to `receiver`, with the name of the button's object.
    Ref<SceneObject> receiver;
    std::string message;

protected:
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void OnDestroy() override { clicked.Clear(); }

private:
    void OnClick() override { Click(); }
    void OnHover(bool hovering) override;
    void OnPress(bool pressed) override;
    void ShowState() const;

    bool interactable_ = true;
    bool hovering_ = false;
    bool pressed_ = false;
};

}  // namespace engine
