#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/values/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger, as it is in this frame. Positions are screen pixels from the bottom left corner.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta;  ///< since the last frame
};

enum class MouseButton { Left, Right, Middle };

/// A key that types a character has that character's lower-case code: `Key{'a'}`.
enum class Key {
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,  ///< also the phone's back key
    Space = 32,
    Delete = 127,
    Up = 256,
    Down,
    Right,
    Left,
    Home,
    End,
};

struct TouchEvent {
    int finger;
    bool down;  ///< false when the finger lifts
    Vector2 position;
};
struct MouseMoveEvent {
    Vector2 position;
};
struct MouseButtonEvent {
    MouseButton button;
    bool down;
};
struct WheelEvent {
    float notches;  ///< positive away from the player
};
struct KeyEvent {
    Key key;
    bool down;
};
struct TextEvent {
    std::string text;
};
using InputEvent = std::variant<TouchEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, KeyEvent, TextEvent>;

/// Touches, mouse and keys as they are in this frame. The first finger also acts as the mouse and its left button.
/// Main thread only.
class Input {
public:
    /// Queues an event for the next frame. A press and its release never fall into one frame: the release, and all
    /// that follows it, waits for the next.
    static void Post(InputEvent event);
    /// Takes the queued events. The frame loop calls it.
    static void BeginFrame();

    /// In the order they began; one that has ended is listed for one more frame.
    static const std::vector<Touch>& Touches();
    /// While this is off, a finger that comes down beside another is ignored. It starts off.
    static void SetMultiTouch(bool enabled);

    static Vector2 MousePosition();
    static Vector2 MouseDelta();
    static float Wheel();
    static bool IsHeld(MouseButton button);
    static bool WasPressed(MouseButton button);
    static bool WasReleased(MouseButton button);

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    /// The keys pressed in this frame, in order.
    static const std::vector<Key>& PressedKeys();
    /// The text typed in this frame.
    static const std::string& TypedText();
};

}  // namespace engine
