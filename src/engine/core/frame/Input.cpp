/*
 * Queues the posted events, and at the start of each frame applies as many as fit without hiding a
 * change from that frame. An event that must wait stays at the front and holds back those behind
 * it, so their order is kept. A touch that begins while there are no others also drives the mouse
 * position and the left button. The queries read the resulting state, which has no lock.
 */
#include "engine/core/frame/Input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace engine {
namespace {

template <class T>
bool Holds(const std::vector<T>& values, T value) {
    return std::ranges::find(values, value) != values.end();
}

/// The state of a set of keys or buttons.
template <class Button>
struct Buttons {
    /// Answers false when the button has already changed in this frame.
    bool Change(Button button, bool down) {
        // A repeated report, such as another "down" for a held key, changes nothing and is used
        // up.
        if (Holds(held, button) == down) return true;
        // When a press and its release arrive together, the release waits: one frame shows the
        // button pressed, the next shows it released.
        if (Holds(pressed, button) || Holds(released, button)) return false;
        (down ? pressed : released).push_back(button);
        if (down) {
            held.push_back(button);
        } else {
            std::erase(held, button);
        }
        return true;
    }

    void BeginFrame() {
        pressed.clear();
        released.clear();
    }

    std::vector<Button> held;
    std::vector<Button> pressed;
    std::vector<Button> released;
};

/// Each `Apply` answers false for an event that must wait for the next frame.
struct State {
    bool Apply(const MouseMoveEvent& event) {
        if (event.position == mousePosition) return true;
        if (!mouse.pressed.empty() || !mouse.released.empty()) return false;  // they must be seen where they happened
        // Several moves in a frame add up: from x 0 to 3 and then to 5 gives a delta of 5.
        mouseDelta += event.position - std::exchange(mousePosition, event.position);
        return true;
    }

    bool Apply(const MouseButtonEvent& event) { return mouse.Change(event.button, event.down); }
    bool Apply(const KeyEvent& event) { return keys.Change(event.key, event.down); }

    bool Apply(const WheelEvent& event) {
        wheel += event.notches;
        return true;
    }

    bool Apply(const TextEvent& event) {
        typed += event.text;
        return true;
    }

    bool Apply(const TouchEvent& event) {
        const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
        // An unknown finger that is up is ignored. One that is down starts a touch, even if an
        // earlier attempt was turned away, so a finger still resting on the screen may begin
        // later.
        if (touch == touches.end()) return !event.down || BeginTouch(event);
        // The frame must show the beginning before any movement, and the end before the same
        // finger number is used again.
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;

        touch->delta += event.position - std::exchange(touch->position, event.position);
        if (touch->delta != Vector2()) touch->phase = TouchPhase::Moved;
        // Comes after the movement check, so a finger that moves and lifts in one event reports
        // `Ended` and still has its delta.
        if (!event.down) touch->phase = TouchPhase::Ended;
        if (event.finger == mouseFinger) {
            Apply(MouseMoveEvent{event.position});
            mouse.Change(MouseButton::Left, event.down);
            // The other fingers do not inherit the mouse; it takes a new touch that begins when
            // there are none.
            if (!event.down) mouseFinger.reset();
        }
        return true;
    }

    bool BeginTouch(const TouchEvent& event) {
        // The button cannot change twice in a frame, so a press begun now would be lost.
        if (Holds(mouse.released, MouseButton::Left)) return false;
        // Without multi-touch a further finger is used up rather than kept waiting, as it would
        // block the queue until the first one lifts.
        if (!touches.empty() && !multiTouch) return true;
        if (touches.empty()) {
            mouseFinger = event.finger;
            // Set directly, without adding to `mouseDelta`: the jump to where a finger lands is
            // not a movement.
            mousePosition = event.position;
            mouse.Change(MouseButton::Left, true);
        }
        touches.push_back({event.finger, TouchPhase::Began, event.position, {}});
        return true;
    }

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    std::optional<int> mouseFinger;
    Buttons<MouseButton> mouse;
    Buttons<Key> keys;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    float wheel = 0;
    std::string typed;
    bool multiTouch = false;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void Input::Post(InputEvent event) {
    TheState().queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    State& state = TheState();
    // Ended touches have been visible for one frame by now. The others start this one at rest, in
    // their last position.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) touch = {touch.finger, TouchPhase::Stationary, touch.position, {}};
    state.mouse.BeginFrame();
    state.keys.BeginFrame();
    state.mouseDelta = {};
    state.wheel = 0;
    state.typed.clear();

    // Everything that can make an event wait has been cleared above, so the first in the queue is
    // taken in any case and the queue cannot get stuck.
    const auto apply = [&](const auto& event) { return state.Apply(event); };
    while (!state.queue.empty() && std::visit(apply, state.queue.front())) state.queue.pop_front();
}

// Refers to the live list, which the next `BeginFrame` changes; copy what must last longer.
const std::vector<Touch>& Input::Touches() {
    return TheState().touches;
}

void Input::SetMultiTouch(bool enabled) {
    // Affects only touches that begin later; those under way go on.
    TheState().multiTouch = enabled;
}

Vector2 Input::MousePosition() {
    return TheState().mousePosition;
}

Vector2 Input::MouseDelta() {
    return TheState().mouseDelta;
}

float Input::Wheel() {
    return TheState().wheel;
}

// In the frame of a press both this and `WasPressed` are true; in the frame of a release only
// `WasReleased` is.
bool Input::IsHeld(MouseButton button) {
    return Holds(TheState().mouse.held, button);
}

bool Input::WasPressed(MouseButton button) {
    return Holds(TheState().mouse.pressed, button);
}

bool Input::WasReleased(MouseButton button) {
    return Holds(TheState().mouse.released, button);
}

bool Input::IsHeld(Key key) {
    return Holds(TheState().keys.held, key);
}

bool Input::WasPressed(Key key) {
    return Holds(TheState().keys.pressed, key);
}

bool Input::WasReleased(Key key) {
    return Holds(TheState().keys.released, key);
}

const std::vector<Key>& Input::PressedKeys() {
    return TheState().keys.pressed;
}

const std::string& Input::TypedText() {
    return TheState().typed;
}

}  // namespace engine
