/*
 * Turns mouse, touch and key input into widget events, once per run of the Events stage. Pointers
 * come first, then hover and wheel, the tooltip and the keys: the tooltip reads pointer and hover
 * state, and keys go to what a press has just selected. Each finger, or the mouse as finger
 * kMouse, gets a Pointer that goes from Begin through Move to End and is removed on the next pass.
 * Handlers run in between and may change targets, selection or cameras, so such state is read
 * again after sending.
 */
#include "engine/widgets/input/EventRouter.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/graphics/cameras/Camera.h"

namespace engine {

namespace {

constexpr int kMouse = -1;
// In screen pixels from the press.
constexpr float kDragDistance = 8;
// Larger than the drag distance, so a shaky press that travels 20 pixels can be both a drag and a
// click.
constexpr float kClickDistance = 40;
// In seconds.
constexpr double kDoubleClickTime = 0.35;
constexpr double kTooltipDelay = 1;

void Send(EventKind kind, const Ref<SceneObject>& target, WidgetEvent::Argument argument = {}) {
    InputCamera::Send({kind, target, std::move(argument)});
}

/// For the events that say nothing without a target.
void SendIfAny(EventKind kind, const Ref<SceneObject>& target, WidgetEvent::Argument argument = {}) {
    if (target) Send(kind, target, std::move(argument));
}

/// Gives a state such as "hovered" to another object, and tells both.
void HandOver(EventKind kind, Ref<SceneObject>& holder, const Ref<SceneObject>& next) {
    if (holder == next) return;
    SendIfAny(kind, std::exchange(holder, next), false);
    // A handler of the first event may have moved the state on; then `next` is not told that it
    // holds it.
    if (holder == next) SendIfAny(kind, next, true);
}

bool IsArrow(Key key) {
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

}  // namespace

// Routing begins with the first call, which constructs the router and hooks it into the frame
// loop.
EventRouter& EventRouter::Instance() {
    static EventRouter router;
    return router;
}

EventRouter::EventRouter() : routing_(FrameLoop::At(Stage::Events, [this] { Route(); })) {}

EventRouter::Hit EventRouter::HitTest(Vector2 screenPosition) const {
    Hit hit;
    float hitDepth = 0;
    for (InputCamera* input : cameras) {
        const Camera* camera = input->FindCamera();
        // Cameras below the best hit are skipped, and at equal depth the later one wins: with
        // depths 0, 5 and 5 that all hit, the third counts.
        if (!camera || (hit.object && camera->depth < hitDepth)) continue;
        if (SceneObject* object = input->Pick(screenPosition)) {
            hit = {object, input};
            hitDepth = camera->depth;
        }
    }
    return hit;
}

void EventRouter::Select(SceneObject* object) {
    HandOver(EventKind::Select, selected, object);
}

void EventRouter::Route() {
    RoutePointers();
    RouteMouse();
    RouteTooltip();
    if (!cameras.empty()) RouteKeys();
}

void EventRouter::RoutePointers() {
    // A released pointer survives the rest of its pass, so that later steps can still see the
    // release.
    pointers.remove_if([](const Pointer& pointer) { return pointer.released; });
    const std::vector<Touch> touches = Input::Touches();
    for (Pointer& pointer : pointers) {
        current = &pointer;
        const auto touch = std::ranges::find(touches, pointer.finger, &Touch::finger);
        const bool isMouse = pointer.finger == kMouse;
        // A known finger that begins anew has missed its end, so the old pointer is cancelled and
        // a new one made below. The mouse has no touch entry, which is why `touch` is read for
        // fingers only.
        if (cameras.empty() || (!isMouse && (touch == touches.end() || touch->phase == TouchPhase::Began))) {
            Cancel(pointer);
            continue;
        }
        Move(pointer, isMouse ? Input::MousePosition() : touch->position);
        if (isMouse ? !Input::IsHeld(MouseButton::Left) : touch->phase == TouchPhase::Ended) End(pointer);
    }
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) Begin(touch.finger, touch.position);
    }
    // The first finger acts as the mouse too, and must not press twice.
    if (touches.empty() && Input::WasPressed(MouseButton::Left)) Begin(kMouse, Input::MousePosition());
    current = nullptr;
}

void EventRouter::Begin(int finger, Vector2 position) {
    if (cameras.empty()) return;
    const Hit hit = HitTest(position);
    // Pointers released in this same pass do not count, so one finger may take over from another
    // without multiTouch.
    const bool alone = std::ranges::all_of(pointers, &Pointer::released);
    if (hit.camera && !hit.camera->multiTouch && !alone) return;
    if (hit.camera) lastCamera = hit.camera;

    current = &pointers.emplace_back(Pointer{.finger = finger,
                                             .position = position,
                                             .camera = hit.camera,
                                             .pressed = hit.object,
                                             .dragged = hit.object,
                                             .over = hit.object});
    // A press on nothing passes null and so clears the selection.
    Select(hit.object.Get());
    Send(EventKind::Press, hit.object, true);
}

void EventRouter::Move(Pointer& pointer, Vector2 position) {
    pointer.delta = position - std::exchange(pointer.position, position);
    pointer.totalDelta += pointer.delta;
    const Ref<SceneObject> before = std::exchange(pointer.over, HitTest(position).object);
    const float distance = glm::length(pointer.totalDelta);
    if (distance > kClickDistance) pointer.mayClick = false;

    if (!pointer.dragging) {
        if (!(distance > kDragDistance)) return;
        pointer.dragging = true;
        // A handler may exchange pointer.dragged, as DragItem does with a copy, so the events
        // below read it afresh.
        Send(EventKind::DragStart, pointer.dragged);
        SendIfAny(EventKind::DragOver, pointer.over, pointer.dragged);
        // The first event carries all travel since the press: two steps of 5 pixels give one drag
        // of 10, and single steps follow.
        Send(EventKind::Drag, pointer.dragged, pointer.totalDelta);
        return;
    }
    if (pointer.over != before) {
        SendIfAny(EventKind::DragOut, before, pointer.dragged);
        SendIfAny(EventKind::DragOver, pointer.over, pointer.dragged);
    }
    if (pointer.delta != Vector2()) Send(EventKind::Drag, pointer.dragged, pointer.delta);
}

void EventRouter::End(Pointer& pointer) {
    pointer.released = true;
    if (pointer.dragging) {
        SendIfAny(EventKind::DragOut, pointer.over, pointer.dragged);
        // An object let go over itself is not dropped on anything.
        if (pointer.dragged && pointer.over != pointer.dragged)
            SendIfAny(EventKind::Drop, pointer.over, pointer.dragged);
        Send(EventKind::DragEnd, pointer.dragged);
    }
    Send(EventKind::Press, pointer.pressed, false);
    // A handler of the release may have locked the input.
    if (pointer.mayClick && pointer.over == pointer.pressed && !cameras.empty()) Click(pointer.pressed);
}

void EventRouter::Cancel(Pointer& pointer) {
    if (pointer.dragging) SendIfAny(EventKind::DragOut, pointer.over, pointer.dragged);
    // Without a target, End sends neither a second DragOut nor a Drop. The release and DragEnd
    // still go out, so listeners can end what they began.
    pointer.over = nullptr;
    pointer.delta = {};
    pointer.mayClick = false;
    End(pointer);
}

void EventRouter::Click(const Ref<SceneObject>& object) {
    const double now = Clock::UnscaledTime();
    const bool second = object && object == lastClicked_ && now - lastClickTime_ <= kDoubleClickTime;
    // Forgetting the object makes a third quick click a first one again: clicks at 0, 0.2 and 0.4
    // seconds give one double click, at 0.2.
    lastClicked_ = second ? nullptr : object;
    lastClickTime_ = now;
    Send(EventKind::Click, object);
    if (second) SendIfAny(EventKind::DoubleClick, object);
}

void EventRouter::RouteMouse() {
    const Vector2 moved = Input::MouseDelta();
    const float wheel = Input::Wheel();
    if (moved != Vector2() || wheel != 0) mouseInUse_ = true;
    // Tested after the movement, so a touch wins within the same frame. Hovering then ends until
    // the mouse moves or the wheel turns again.
    if (!Input::Touches().empty() || cameras.empty()) mouseInUse_ = false;

    HandOver(EventKind::Hover, hovered_, mouseInUse_ ? HitTest(Input::MousePosition()).object : nullptr);
    if (!mouseInUse_) return;
    if (moved != Vector2()) {
        Send(EventKind::MouseMove, nullptr, moved);
        if (Input::IsHeld(MouseButton::Middle)) Send(EventKind::Pan, hovered_, moved);
    }
    if (wheel != 0) Send(EventKind::Scroll, hovered_, wheel);
}

void EventRouter::RouteTooltip() {
    Ref<SceneObject> restedOn = hovered_;
    // While a pointer exists, what it presses counts instead of what is hovered, so a finger held
    // still brings up a tooltip too. Dragging or releasing ends the rest.
    if (!pointers.empty()) {
        const Pointer& first = pointers.front();
        restedOn = first.dragging || first.released ? nullptr : first.pressed;
    }
    if (restedOn != restedOn_) {
        restingSince_ = Clock::UnscaledTime();
        const Ref<SceneObject> left = std::exchange(restedOn_, restedOn);
        // Only an object whose tooltip was shown hears that it ends; a shorter rest passes
        // silently.
        if (std::exchange(tooltipShown_, false)) SendIfAny(EventKind::Tooltip, left, false);
    } else if (restedOn && !tooltipShown_ && Clock::UnscaledTime() - restingSince_ >= kTooltipDelay) {
        tooltipShown_ = true;
        Send(EventKind::Tooltip, restedOn, true);
    }
}

void EventRouter::RouteKeys() const {
    // The selection is read for each event, so if a handler moves it, the remaining events go to
    // the new object. Without one, Key and Navigate are still sent, but Submit is not.
    for (const std::vector<Key> keys = Input::PressedKeys(); const Key key : keys) {
        Send(EventKind::Key, selected, key);
        if (IsArrow(key)) Send(EventKind::Navigate, selected, key);
        if (key == Key::Return) SendIfAny(EventKind::Submit, selected);
    }
}

}  // namespace engine
