#pragma once

#include <functional>
#include <utility>

#include "engine/core/objects/Component.h"
#include "engine/widgets/input/WidgetEvent.h"

namespace engine {

/// Lets code that is no component of an object hear its input events. Main thread only.
///
///     clicked_ = EventListener::Of(object).On(EventKind::Click, [this](const WidgetEvent&) { Close(); });
class EventListener : public Component, public InputHandler {
public:
    /// The object's listener, added when missing.
    static EventListener& Of(SceneObject& object) { return *object.GetOrAdd<EventListener>(); }

    Connection On(EventKind kind, std::function<void(const WidgetEvent&)> call) {
        return signals_[kind].Connect(std::move(call));
    }
    /// Disconnects all who listen to that kind.
    void Clear(EventKind kind) { signals_[kind].Clear(); }

    void OnInput(const WidgetEvent& event) override { signals_[event.kind].Emit(event); }

private:
    void OnDestroy() override { signals_.Clear(); }

    EventSignals signals_;
};

}  // namespace engine
