#pragma once

#include <vector>

#include "engine/core/objects/Component.h"
#include "engine/widgets/input/WidgetEvent.h"
#include "engine/widgets/tweens/TweenComponents.h"

namespace engine {

/// Plays tween components on an input event of its object. An event with a flag, such as `Press`, plays them forward
/// when it is set and back when it is not; any other plays them from the start. Main thread only.
class TweenTrigger : public Component, public InputHandler {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("event", &TweenTrigger::event);
        field("target", &TweenTrigger::target);
        field("group", &TweenTrigger::group);
        field("alternates", &TweenTrigger::alternates);
    }

    /// Plays the target's tweens of the group, from where they are.
    void Play(bool forward) const;

    void OnInput(const WidgetEvent& input) override;

    EventKind event = EventKind::Click;
    /// The object with the tweens; by default the trigger's own.
    Ref<SceneObject> target;
    int group = 0;
    /// Whether an event without a flag turns the tweens round, as for a drawer that opens and closes.
    bool alternates = false;

private:
    std::vector<TweenComponent*> Tweens() const;
};

}  // namespace engine
