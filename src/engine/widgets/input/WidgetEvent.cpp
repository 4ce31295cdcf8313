/*
 * Hands an event to the handler function for its kind, with its argument unpacked, and clears the
 * signals of all kinds at once.
 */
#include "engine/widgets/input/WidgetEvent.h"

namespace engine {

void EventSignals::Clear() {
    for (auto& signal : signals_) signal.Clear();
}

void InputHandler::OnInput(const WidgetEvent& event) {
    // std::get throws if the argument's type does not fit the kind. Kinds without a function here,
    // such as Drop, reach only handlers that override OnInput.
    switch (event.kind) {
        case EventKind::Submit: return OnSubmit();
        case EventKind::Click: return OnClick();
        case EventKind::Hover: return OnHover(std::get<bool>(event.argument));
        case EventKind::Press: return OnPress(std::get<bool>(event.argument));
        case EventKind::Select: return OnSelect(std::get<bool>(event.argument));
        case EventKind::Scroll: return OnScroll(std::get<float>(event.argument));
        case EventKind::DragStart: return OnDragStart();
        case EventKind::Drag: return OnDrag(std::get<Vector2>(event.argument));
        case EventKind::DragEnd: return OnDragEnd();
        case EventKind::Key: return OnKey(std::get<Key>(event.argument));
        default: return;
    }
}

}  // namespace engine
