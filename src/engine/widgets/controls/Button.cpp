/*
 * Turns input events into flags and shows them as a tint on the target widget, while a click goes
 * first to the signal's listeners and then to the receiver.
 */
#include "engine/widgets/controls/Button.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (IsRunning()) ShowState();
}

void Button::Click() {
    if (!interactable_) return;
    clicked.Emit();
    // A listener may have destroyed the button, so its life is checked before its fields are read.
    if (IsAlive() && receiver && !message.empty()) receiver->Deliver(message, std::string(Name()));
}

void Button::OnDisable() {
    hovering_ = false;
    pressed_ = false;
    ShowState();
}

void Button::OnHover(bool hovering) {
    hovering_ = hovering;
    ShowState();
}

void Button::OnPress(bool pressed) {
    pressed_ = pressed;
    ShowState();
}

void Button::ShowState() const {
    Widget* widget = target ? target.Get() : Owner().Get<Widget>();
    if (!widget) return;
    // Disabled wins over pressed, and pressed over hovering.
    if (!interactable_) return widget->SetTint(disabledTint);
    if (pressed_) return widget->SetTint(pressedTint);
    widget->SetTint(hovering_ ? hoverTint : kWhite);
}

}  // namespace engine
