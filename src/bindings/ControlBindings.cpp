/*
 * Connects the widget controls, their input events and their scrolling to the scripts. Script
 * functions take one of two paths: Listen ties them to a control's signal, and EventCall wraps
 * them for input events that carry a target and an argument. Both paths detach the connection, so
 * a script gets no handle back and ends its listening through the clearing entries. BindControls
 * runs the four local groups and is the one function here that other files can call.
 */
#include <functional>
#include <utility>
#include <variant>

#include "app/scripting/LuaUIEventListener.h"
#include "bindings/Bindings.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/script/binding/Binder.h"
#include "engine/widgets/controls/PlainControls.h"
#include "engine/widgets/controls/ScrollBar.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/controls/TextList.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/input/DragItem.h"
#include "engine/widgets/input/EventListener.h"
#include "engine/widgets/input/InputCamera.h"
#include "engine/widgets/scrolling/CenterOnChild.h"
#include "engine/widgets/scrolling/PanelSpring.h"
#include "engine/widgets/scrolling/ScrollForwarder.h"

namespace orvane {
namespace {

using namespace engine;

/// The scripts listen for as long as the control lives, or until they clear its listeners.
template <class... Arguments>
void Listen(Signal<Arguments...>& signal, const ScriptFunction& listener) {
    // An empty listener is skipped, so the signal stays as it was. The closure copies the listener
    // because the reference may be gone by the time the signal fires. Detach gives up the returned
    // connection, which lets the listening outlast this statement. Nothing here looks for an
    // earlier connection of the same function.
    if (listener) signal.Connect([listener](Arguments... arguments) { listener.Call(arguments...); }).Detach();
}

/// A listener to input events gets the target and the event's argument.
std::function<void(const WidgetEvent&)> EventCall(ScriptFunction listener) {
    // The parameter is already a copy, so it is moved into the closure, which then owns it. The
    // event is used only during the call, and the script receives two values taken from it, not
    // the event itself.
    return [listener = std::move(listener)](const WidgetEvent& event) {
        listener.Call(event.target, ScriptArgumentOf(event));
    };
}

void BindInput(Binder& lua) {
    lua.Enum<EventKind>("EventKind");
    lua.Enum<HitOrder>("HitOrder");
    lua.Enum<DragTrigger>("DragTrigger");

    // Scripts can assign `selected`, which has a setter, but `currentCamera` is given a getter
    // alone. OnAny belongs to no single control and returns nothing, so a script cannot drop one
    // callback by a handle; ClearGlobalCallbacks is its counterpart.
    lua.Class<InputCamera>("InputCamera")
        .Fields()
        .StaticProperty("selected", &InputCamera::Selected, &InputCamera::SetSelected)
        .StaticProperty("currentCamera", &InputCamera::CurrentCamera)
        .Static<&InputCamera::HitTest>("HitTest")
        .Static("OnAny", [](EventKind kind,
                            ScriptFunction call) { InputCamera::OnAny(kind, EventCall(std::move(call))).Detach(); })
        .Static<&InputCamera::ClearGlobalCallbacks>("ClearGlobalCallbacks");

    // Of yields a reference, and the lambda passes on its address. Returning the reference plainly
    // would make the lambda's deduced return type a value, and scripts would then register their
    // events on a copy.
    lua.Class<EventListener>("EventListener")
        .Static("Of", [](SceneObject& object) { return &EventListener::Of(object); })
        .Method("On", [](EventListener& self, EventKind kind,
                         ScriptFunction call) { self.On(kind, EventCall(std::move(call))).Detach(); })
        .Method<&EventListener::Clear>("Clear");

    lua.Class<DragItem>("DragItem")
        .Fields()
        .Property("isDragged", &DragItem::IsDragged)
        .Method<&DragItem::StartDragging>("StartDragging");
}

void BindButtonsAndSliders(Binder& lua) {
    // OnClick goes through Listen, while ClearListeners clears the signal as a whole and not just
    // the part that one script connected.
    lua.Class<Button>("Button")
        .Fields()
        .Method<&Button::Click>("Click")
        .Method("OnClick", [](Button& self, const ScriptFunction& call) { Listen(self.clicked, call); })
        .Method("ClearListeners", [](Button& self) { self.clicked.Clear(); });
    // The second type is the base class. Button is registered just before it, as Slider is before
    // ScrollBar.
    lua.Class<PlainButton, Button>("PlainButton");

    lua.Class<Toggle>("Toggle")
        .Fields()
        .Method("OnChange", [](Toggle& self, const ScriptFunction& call) { Listen(self.changed, call); })
        .Method("ClearListeners", [](Toggle& self) { self.changed.Clear(); });

    lua.Class<Slider>("Slider")
        .Fields()
        .Method("OnChange", [](Slider& self, const ScriptFunction& call) { Listen(self.changed, call); })
        .Method("ClearListeners", [](Slider& self) { self.changed.Clear(); });
    // Adds its own fields only; OnChange and ClearListeners are registered on the base, Slider.
    lua.Class<ScrollBar, Slider>("ScrollBar").Fields();
}

void BindTextControls(Binder& lua) {
    // A text input has two signals, `changed` and `submitted`. ClearListeners is therefore bound
    // to the control's own method, and not to a lambda that clears a single signal as for buttons,
    // toggles and sliders.
    lua.Class<TextInput>("TextInput")
        .Fields()
        .Property("isSelected", &TextInput::IsSelected)
        .Method("OnChange", [](TextInput& self, const ScriptFunction& call) { Listen(self.changed, call); })
        .Method("OnSubmit", [](TextInput& self, const ScriptFunction& call) { Listen(self.submitted, call); })
        .Method<&TextInput::ClearListeners>("ClearListeners");

    lua.Class<TextList>("TextList")
        .Fields()
        .Property("count", &TextList::Count)
        .Property("scrolledBack", &TextList::ScrolledBack, &TextList::SetScrolledBack)
        .Method<&TextList::Add>("Add")
        .Method<&TextList::Clear>("Clear");
}

void BindScrolling(Binder& lua) {
    lua.Enum<Movement>("Movement");

    // View() gives a reference, and `panel` passes on its address, so scripts work on the real
    // panel. The three `on...` entries are bound directly as properties: they do not pass through
    // Listen, and no ClearListeners goes with them.
    lua.Class<ScrollView>("ScrollView")
        .Fields()
        .Property("panel", [](const ScrollView& self) { return &self.View(); })
        .Property("progress", &ScrollView::Progress, &ScrollView::SetProgress)
        .Property("isDragging", &ScrollView::IsDragging)
        .Property("onDragStarted", &ScrollView::onDragStarted)
        .Property("onDragFinished", &ScrollView::onDragFinished)
        .Property("onStoppedMoving", &ScrollView::onStoppedMoving)
        .Method<&ScrollView::ResetPosition>("ResetPosition")
        .Method<&ScrollView::SpringBack>("SpringBack")
        .Method<&ScrollView::StopMoving>("StopMoving")
        .Method<&ScrollView::Scroll>("Scroll");

    lua.Class<ScrollForwarder>("ScrollForwarder").Fields();

    // Begin passes on the address of the spring it gets, so that a script can set `onFinished` on
    // the very spring that moves the panel and not on a copy.
    lua.Class<PanelSpring>("PanelSpring")
        .Static("Begin", [](Panel& panel, Vector3 target,
                            float strength) { return &PanelSpring::Begin(panel, target, strength); })
        .Static<&PanelSpring::Stop>("Stop")
        .Static<&PanelSpring::IsMoving>("IsMoving")
        .Property("onFinished", &PanelSpring::onFinished);

    lua.Class<CenterOnChild>("CenterOnChild")
        .Fields()
        .Property("centered", &CenterOnChild::Centered)
        .Property("onFinished", &CenterOnChild::onFinished)
        .Method<&CenterOnChild::Recenter>("Recenter")
        .Method<&CenterOnChild::CenterOn>("CenterOn");
}

}  // namespace

void BindControls(Binder& lua) {
    BindInput(lua);
    BindButtonsAndSliders(lua);
    BindTextControls(lua);
    BindScrolling(lua);
}

}  // namespace orvane
