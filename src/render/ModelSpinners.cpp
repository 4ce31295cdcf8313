/*
 * Turns drags into rotation, and pinches into a change of scale and height. Both spinners pass
 * their drags to ModelSpinner::Spin. ChangeWithMouse also looks at the touches in each frame, and
 * the flag it sets there decides whether a drag may spin the model.
 */
#include "render/ModelSpinners.h"

#include <utility>

#include "engine/core/frame/Input.h"
#include "engine/widgets/input/InputCamera.h"

namespace orvane {
namespace {

using namespace engine;

constexpr Vector3 kLeastScale{360};
constexpr Vector3 kMostScale{720};
constexpr float kLowest = -1200;
constexpr float kHighest = -600;

}  // namespace

Quaternion ModelSpinner::Spin(float pixels) {
    if (Pointer* pointer = InputCamera::CurrentPointer()) pointer->mayClick = false;
    // A drag of 20 pixels gives -10 degrees about y.
    const Quaternion turn = FromEuler({x, -0.5F * pixels, z});
    SceneObject& model = target ? *target : Owner();
    // With the new turn on the left, it acts about the parent's axes, so a tilted model does not
    // spin about its own tilted axis.
    model.SetLocalRotation(turn * model.LocalRotation());
    return turn;
}

void ChangeWithMouse::OnFrame() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() < 2) {
        canRotion_ = !touches.empty();
        return;
    }
    const float spread = glm::distance(touches[0].position, touches[1].position);
    // The spread is stored even when the pinch is then ignored, so the next growth covers one
    // frame only.
    const float growth = spread - std::exchange(oldSpread_, spread);
    // When the second finger has just come down, the stored spread belongs to an earlier pinch,
    // and its difference would make the model jump.
    if (touches[1].phase == TouchPhase::Began || !canSlace) return;
    canRotion_ = false;
    if (ChangeMoudel) Pinch(growth);
}

void ChangeWithMouse::OnDrag(Vector2 pixels) {
    if (canRotion_) Spin(pixels.x * Rotionspeed);
}

void ChangeWithMouse::Pinch(float pixels) const {
    SceneObject& model = *ChangeMoudel;
    const Vector3 scale = model.LocalScale() + pixels * 0.3F * static_cast<float>(speed);
    // A step that takes any axis out of range is dropped whole, not clamped. At speed 800 each
    // pixel adds 240: from 360, one pixel gives 600, while two would give 840 and change nothing.
    if (scale == glm::clamp(scale, kLeastScale, kMostScale)) model.SetLocalScale(scale);

    Vector3 position = model.LocalPosition();
    // A model that starts outside the range is not moved at all.
    if (position.y < kLowest || position.y > kHighest) return;
    position.y -= pixels * 0.5F * static_cast<float>(speed);
    if (position.y > kLowest && position.y < kHighest) model.SetLocalPosition(position);
}

void SpinWithMouseTwo::OnDrag(Vector2 pixels) {
    const Quaternion turn = Spin(pixels.x * speed);
    if (target2) target2->SetLocalRotation(turn * target2->LocalRotation());
}

}  // namespace orvane
