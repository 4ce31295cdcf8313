/*
 * Finds a view, the one that is set or else one from the parents, and hands it presses and wheel
 * notches; releases are dropped, as the view watches the grabbed pointer.
 */
#include "engine/widgets/scrolling/ScrollForwarder.h"

#include "engine/widgets/input/InputCamera.h"

namespace engine {

void ScrollForwarder::OnPress(bool pressed) {
    ScrollView* view = Target();
    Pointer* pointer = InputCamera::CurrentPointer();
    if (pressed && view && pointer) view->Grab(*pointer);
}

void ScrollForwarder::OnScroll(float notches) {
    if (ScrollView* view = Target()) view->Scroll(notches);
}

ScrollView* ScrollForwarder::Target() const {
    return scrollView ? scrollView.Get() : Owner().GetInParents<ScrollView>();
}

}  // namespace engine
