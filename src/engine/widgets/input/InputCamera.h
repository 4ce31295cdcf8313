#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/objects/Component.h"
#include "engine/core/objects/Layers.h"
#include "engine/widgets/input/WidgetEvent.h"

namespace engine {

class Camera;
class InputCamera;

/// Which of several colliders under a pointer is hit.
enum class HitOrder {
    Depth,     ///< the one drawn last, by the depths of panels and widgets
    Distance,  ///< the one nearest to the camera
};

constexpr auto Members(HitOrder /*order*/) {
    return std::to_array<EnumMember<HitOrder>>({{"Depth", HitOrder::Depth}, {"Distance", HitOrder::Distance}});
}

/// A finger, or the mouse, from its press to its release. Positions are screen pixels.
struct Pointer {
    int finger = 0;  ///< -1 for the mouse
    Vector2 position;
    Vector2 delta;       ///< since the last frame
    Vector2 totalDelta;  ///< since the press
    Ref<InputCamera> camera;
    Ref<SceneObject> pressed;  ///< gets the release and the click; a handler may hand it over
    Ref<SceneObject> dragged;  ///< gets the drag events; a handler may hand it over
    Ref<SceneObject> over;     ///< what lies under it now
    bool dragging = false;
    bool released = false;  ///< in its last frame
    bool captured = false;  ///< set by a handler that takes the drag for itself, so that scroll views let go
    bool mayClick = true;   ///< a handler may clear it, so that the release is no click

    /// How far a point under the pointer has come since the pointer was at `from`, across an object and in its units.
    Vector2 TravelOn(const SceneObject& plane, Vector2 from) const;
    /// The point of an object's plane z = 0 that lies under the pointer, in its space.
    std::optional<Vector2> PositionOn(const SceneObject& plane) const;
};

/// Turns touches, the mouse and the keys into events for the objects that the camera on its object sees. Main thread
/// only.
///
/// An object can be hit when it has a running box collider between the camera's clip planes, lies on a layer of the
/// camera's culling mask, of the camera's event mask and of this one's, and is not clipped away or faded out by a
/// panel. Cameras are asked from the
/// greatest depth down, whether or not they are enabled themselves. While no input camera runs there are no events,
/// but for the releases of what was pressed.
class InputCamera : public Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("eventMask", &InputCamera::eventMask);
        field("hitOrder", &InputCamera::hitOrder);
        field("multiTouch", &InputCamera::multiTouch);
    }

    /// The object that a press at this screen position would hit, or none.
    static Ref<SceneObject> HitTest(Vector2 screenPosition);

    /// The pointer whose event is being handled; null at other times.
    static Pointer* CurrentPointer();
    /// The pointer that holds the object pressed, or null.
    static Pointer* PointerOn(const SceneObject& object);
    /// The pointer of a finger up to the frame of its release, or null.
    static Pointer* PointerOf(int finger);
    /// The camera through which something was last hit, or else the first one; null when none runs.
    static Camera* CurrentCamera();

    /// The object that gets the keys.
    static Ref<SceneObject> Selected();
    static void SetSelected(SceneObject* object);

    /// Hands an event to the global callbacks, and then to the object's `InputHandler`s.
    static void Send(const WidgetEvent& event);
    /// Adds a global callback, which hears the events of that kind whatever their target.
    static Connection OnAny(EventKind kind, std::function<void(const WidgetEvent&)> call);
    static void ClearGlobalCallbacks();

    /// The camera on the same object, or null.
    Camera* FindCamera() const;

    LayerMask eventMask = kAllLayers;
    HitOrder hitOrder = HitOrder::Depth;
    /// Whether a finger may press something while another is down.
    bool multiTouch = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EventRouter;

    SceneObject* Pick(Vector2 screenPosition) const;
};

}  // namespace engine
