/*
 * Builds tweens that move, scale and turn an object. Each function checks its end value at once
 * and then gives Tween functions that read and write the object's transform. These hold the object
 * by plain reference, which relies on Tween not calling them once the object is gone.
 */
#include "engine/widgets/tweens/PlacementTweens.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

void CheckFinite(Vector3 value) {
    if (!IsFinite(value)) throw std::invalid_argument("a tween's end value must be finite");
}

std::shared_ptr<Tween> TweenVector(SceneObject& object, Vector3 (Transform::*get)() const,
                                   void (Transform::*set)(Vector3), Vector3 end, float seconds) {
    CheckFinite(end);
    return Tween::To(
        object, [&object, get] { return (object.*get)(); }, [&object, set](Vector3 value) { (object.*set)(value); },
        end, seconds);
}

}  // namespace

std::shared_ptr<Tween> TweenPosition(SceneObject& object, Vector3 end, float seconds) {
    return TweenVector(object, &Transform::Position, &Transform::SetPosition, end, seconds);
}

std::shared_ptr<Tween> TweenLocalPosition(SceneObject& object, Vector3 end, float seconds) {
    return TweenVector(object, &Transform::LocalPosition, &Transform::SetLocalPosition, end, seconds);
}

std::shared_ptr<Tween> TweenLocalScale(SceneObject& object, Vector3 end, float seconds) {
    return TweenVector(object, &Transform::LocalScale, &Transform::SetLocalScale, end, seconds);
}

std::shared_ptr<Tween> TweenLocalY(SceneObject& object, float end, float seconds, bool wholeNumbers) {
    CheckFinite(Vector3(end));
    const auto get = [&object] { return object.LocalPosition().y; };
    const auto set = [&object, wholeNumbers](float y) {
        // x and z are read again at each step, so that other code may move them meanwhile.
        const Vector3 position = object.LocalPosition();
        object.SetLocalPosition({position.x, wholeNumbers ? std::round(y) : y, position.z});
    };
    return Tween::To(object, get, set, end, seconds);
}

std::shared_ptr<Tween> TweenRotation(SceneObject& object, Vector3 degrees, float seconds) {
    CheckFinite(degrees);
    // The start is taken as the equal angle that lies within half a turn of the end.
    const auto get = [&object, degrees] {
        // For an end of 10 and a present angle of 350, mod(520, 360) = 160 gives a start of -10,
        // and the object turns by 20 degrees instead of 340.
        return degrees + glm::mod(object.EulerAngles() - degrees + 180.0F, 360.0F) - 180.0F;
    };
    return Tween::To(
        object, get, [&object](Vector3 angles) { object.SetEulerAngles(angles); }, degrees, seconds);
}

std::shared_ptr<Tween> TweenJump(SceneObject& object, Vector3 end, float height, int jumps, float seconds) {
    // The sum is finite only if both parts are, so one check covers the two.
    CheckFinite(end + height);
    const auto arcs = static_cast<float>(std::max(jumps, 1));
    auto tween = Tween::Begin(
        object, seconds, [&object, end, height, arcs, start = std::optional<Vector3>()](float progress) mutable {
            if (!start) start = object.Position();
            const float inArc = glm::fract(progress * arcs);
            // The parabola is 0 at both ends of an arc and 1 in its middle. With two jumps and a
            // height of 3, a progress of 0.25 is the middle of the first arc and lies 3 above the
            // line.
            object.SetPosition(Mixed(*start, end, progress) + kUp * (4 * inArc * (1 - inArc) * height));
        });
    // The default ease would slow the later jumps down.
    tween->ease = Ease::Linear;
    return tween;
}

}  // namespace engine
