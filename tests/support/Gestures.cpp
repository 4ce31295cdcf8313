/*
 * Simulates one or more fingers by posting touch events and running a frame after each, so that
 * every position is seen by a frame of its own. Taps, drags and flicks are built from the same
 * press and lift, and return only after the lift has been handled.
 */
#include "support/Gestures.h"

#include <stdexcept>

#include "engine/core/frame/FrameLoop.h"
#include "engine/core/frame/Input.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"

namespace orvane::test {

using namespace engine;

namespace {

constexpr int kFramesToComeToRest = 16;

// Leaves the finger down at `to`. Both ends are posted, so 8 frames from x = 0 to x = 80 give nine
// positions, 10 apart. `frames` must be at least 1, since it is the divisor.
void Stroke(Vector2 from, Vector2 to, int frames) {
    FrameLoop::RunFrame();
    for (int frame = 0; frame <= frames; ++frame) {
        FingerAt(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

}  // namespace

Vector2 ScreenPositionOf(const SceneObject& object) {
    const WidgetRoot* root = object.GetInParents<WidgetRoot>();
    const Camera* camera = root ? root->FindCamera() : nullptr;
    if (!camera) throw std::logic_error(object.Path() + " lies under no root with a camera");
    const Widget* widget = object.Get<Widget>();
    // Without a widget the object's own origin is used.
    const Vector2 middle = widget ? PointOf(widget->Area(), Pivot::Center) : Vector2();
    return camera->WorldToScreen(object.PointToWorld(Vector3(middle, 0)));
}

void FingerAt(Vector2 position, int finger) {
    Input::Post(TouchEvent{finger, true, position});
    FrameLoop::RunFrame();
}

void LiftFinger(Vector2 position, int finger) {
    Input::Post(TouchEvent{finger, false, position});
    FrameLoop::RunFrame();
}

void Tap(Vector2 position) {
    FrameLoop::RunFrame();
    FingerAt(position);
    LiftFinger(position);
}

void Tap(const SceneObject& object) {
    const Ref<const SceneObject> target = object;
    FrameLoop::RunFrame();
    // Must follow the frame, because layout may still move the object.
    const Vector2 position = ScreenPositionOf(*target);
    FingerAt(position);
    LiftFinger(position);
}

void Drag(Vector2 from, Vector2 to, int frames) {
    Stroke(from, to, frames);
    // No event is posted here, so the finger stays down and unmoved while the speed dies away.
    // With the default 8 steps a drag takes 1 + 9 + 16 + 1 = 27 frames.
    for (int frame = 0; frame < kFramesToComeToRest; ++frame) FrameLoop::RunFrame();
    LiftFinger(to);
}

void Flick(Vector2 from, Vector2 to, int frames) {
    Stroke(from, to, frames);
    // Lifts in the frame right after the last move, so the speed is still there.
    LiftFinger(to);
}

}  // namespace orvane::test
