#pragma once

#include "engine/core/objects/Component.h"
#include "engine/widgets/input/WidgetEvent.h"
#include "engine/widgets/scrolling/ScrollView.h"

namespace engine {

/// Passes the touches and wheel turns of its object on to a scroll view. It belongs on each item that has a
/// collider, and on a backdrop behind the view. Main thread only.
class ScrollForwarder : public Component, public InputHandler {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("scrollView", &ScrollForwarder::scrollView);
    }

    /// By default the nearest one on or above the object.
    Ref<ScrollView> scrollView;

private:
    void OnPress(bool pressed) override;
    void OnScroll(float notches) override;

    ScrollView* Target() const;
};

}  // namespace engine
