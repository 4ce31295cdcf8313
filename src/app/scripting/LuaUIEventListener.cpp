/*
 * Sorts widget events by kind in `OnInput` and turns them into script calls. Clicks and drags over
 * the object go through the public monitor methods, which test the collider themselves. Drags of
 * the object skip that test, three kinds are dropped, and the rest must pass it here.
 */
#include "app/scripting/LuaUIEventListener.h"

#include <string>
#include <variant>

#include "app/scripting/LuaClientOVN.h"
#include "engine/physics/Collider.h"

namespace orvane {

using engine::EventKind;
using engine::SceneObject;
using engine::ScriptValue;

namespace {

/// How the tutorial scripts know a button: its name after that of its parent.
std::string ClickPathOf(const SceneObject& object) {
    // Only the nearest parent counts: `Ok` under `Shop` under `Root` gives "Shop/Ok".
    return object.Parent() ? object.Parent()->Name() + "/" + object.Name() : object.Name();
}

}  // namespace

bool LuaUIEventListener::isColliderEnabled() const {
    const auto* collider = Owner().Get<engine::Collider>();
    return collider && collider->IsEnabled();
}

void LuaUIEventListener::MonitorClick() const {
    // Tested once for both calls, so a tutorial function that switches the collider off does not
    // hold back "OnClick".
    if (!isColliderEnabled()) return;
    const ScriptValue object = ScriptValue::Of(&Owner());
    LuaClientOVN::CallLuaFunction("NoviceGuideManager.AfterClickButton", ClickPathOf(Owner()));
    _CallDelegate("OnClick", object);
}

void LuaUIEventListener::MonitorOperator(std::string_view name) const {
    if (isColliderEnabled()) _CallDelegate(name, ScriptValue::Of(&Owner()));
}

void LuaUIEventListener::OnInput(const engine::WidgetEvent& event) {
    const ScriptValue object = ScriptValue::Of(&Owner());
    const std::string name = "On" + std::string(NameOf(event.kind));
    switch (event.kind) {
        case EventKind::Navigate:
        case EventKind::Pan:
        case EventKind::MouseMove: return;
        case EventKind::Click: return MonitorClick();
        case EventKind::DragOver:
        case EventKind::DragOut: return MonitorOperator(name);
        case EventKind::DragStart:
        case EventKind::Drag:
        case EventKind::DragEnd: return _CallDelegate(name, object, ScriptArgumentOf(event));
        default: break;
    }
    if (!isColliderEnabled()) return;
    // Only a press with true reaches the tutorial; one with false still goes to "OnPress" below.
    // The kind is tested first because `std::get` throws when the argument is not a bool.
    if (event.kind == EventKind::Press && std::get<bool>(event.argument)) {
        LuaClientOVN::CallLuaFunction("TriggerManager.AfterClickButton", object);
    }
    _CallDelegate(name, object, ScriptArgumentOf(event));
}

ScriptValue ScriptArgumentOf(const engine::WidgetEvent& event) {
    const auto convert = []<class T>(const T& argument) -> ScriptValue {
        // Settled at compile time, so `ScriptValue::Of` need not accept the empty alternative.
        if constexpr (std::is_same_v<T, std::monostate>) {
            return {};
        } else {
            return ScriptValue::Of(argument);
        }
    };
    return std::visit(convert, event.argument);
}

}  // namespace orvane
