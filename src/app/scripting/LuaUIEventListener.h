#pragma once

#include <string_view>

#include "app/scripting/LuaBehaviour.h"
#include "engine/widgets/input/WidgetEvent.h"

namespace orvane {

/// Passes the input events of its object to the script functions named after them, "OnClick", "OnPress" and so on, with
/// the object and the event's argument. The tutorial scripts hear of each click and press first.
///
/// Only "OnDragStart", "OnDrag" and "OnDragEnd" get through without an enabled collider, since an item that is being
/// carried has its collider switched off.
class LuaUIEventListener : public LuaBehaviour, public engine::InputHandler {
public:
    bool isColliderEnabled() const;

    /// Acts as a click does.
    void MonitorClick() const;
    /// Calls any of the functions with the object, if the collider is enabled.
    void MonitorOperator(std::string_view name) const;

    void OnInput(const engine::WidgetEvent& event) override;
};

/// An event's argument as the scripts get it; nil when it has none.
engine::ScriptValue ScriptArgumentOf(const engine::WidgetEvent& event);

}  // namespace orvane
