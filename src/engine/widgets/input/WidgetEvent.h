#pragma once

#include <array>
#include <variant>

#include "engine/core/Signal.h"
#include "engine/core/frame/Input.h"
#include "engine/core/objects/Data.h"
#include "engine/core/objects/SceneObject.h"

namespace engine {

/// What the input camera tells an object, each with the argument that it carries.
enum class EventKind {
    Submit,       ///< Return was pressed while the object is selected
    Click,        ///< pressed and released on the object, without straying far
    DoubleClick,  ///< after the second of two quick clicks
    Hover,        ///< bool: the mouse came or left
    Press,        ///< bool: pressed or released
    Select,       ///< bool: the object is, or no longer is, the one pressed last
    Scroll,       ///< float: notches of the wheel
    DragStart,
    Drag,      ///< Vector2: the movement in screen pixels
    DragOver,  ///< object: that one is being dragged over this one
    DragOut,   ///< object: no longer
    DragEnd,
    Drop,       ///< object: that one was dragged here and released
    Key,        ///< Key: pressed while the object is selected
    Navigate,   ///< Key: the same, for the four arrows only
    Pan,        ///< Vector2: the mouse moved over the object with its middle button held
    Tooltip,    ///< bool: the pointer has rested on the object for a while, or has left
    MouseMove,  ///< Vector2: the movement in screen pixels; only for the global callbacks
};

constexpr auto Members(EventKind /*kind*/) {
    using enum EventKind;
    return std::to_array<EnumMember<EventKind>>({{"Submit", Submit},
                                                 {"Click", Click},
                                                 {"DoubleClick", DoubleClick},
                                                 {"Hover", Hover},
                                                 {"Press", Press},
                                                 {"Select", Select},
                                                 {"Scroll", Scroll},
                                                 {"DragStart", DragStart},
                                                 {"Drag", Drag},
                                                 {"DragOver", DragOver},
                                                 {"DragOut", DragOut},
                                                 {"DragEnd", DragEnd},
                                                 {"Drop", Drop},
                                                 {"Key", Key},
                                                 {"Navigate", Navigate},
                                                 {"Pan", Pan},
                                                 {"Tooltip", Tooltip},
                                                 {"MouseMove", MouseMove}});
}

struct WidgetEvent {
    using Argument = std::variant<std::monostate, bool, float, Vector2, Key, Ref<SceneObject>>;

    EventKind kind;
    Ref<SceneObject> target;  ///< none when a global callback hears of input that hit nothing
    Argument argument;
};

/// One signal for each kind of event.
class EventSignals {
public:
    Signal<const WidgetEvent&>& operator[](EventKind kind) { return signals_.at(static_cast<std::size_t>(kind)); }
    void Clear();

private:
    std::array<Signal<const WidgetEvent&>, MembersOf<EventKind>().size()> signals_;
};

/// Implemented by components that want the input events of their object.
class InputHandler {
public:
    virtual ~InputHandler() = default;

    /// Takes every event. By default it calls the function below that is named after it, if there is one.
    virtual void OnInput(const WidgetEvent& event);

protected:
    virtual void OnSubmit() {}
    virtual void OnClick() {}
    virtual void OnHover(bool /*hovering*/) {}
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnScroll(float /*notches*/) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vector2 /*pixels*/) {}
    virtual void OnDragEnd() {}
    virtual void OnKey(Key /*key*/) {}
};

}  // namespace engine
