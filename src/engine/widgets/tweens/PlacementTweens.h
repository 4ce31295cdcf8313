#pragma once

#include <memory>

#include "engine/widgets/tweens/Tween.h"

// Tweens of an object's position, rotation and scale. Each throws for a value that is not finite.

namespace engine {

std::shared_ptr<Tween> TweenPosition(SceneObject& object, Vector3 end, float seconds);
std::shared_ptr<Tween> TweenLocalPosition(SceneObject& object, Vector3 end, float seconds);
/// Leaves x and z free. With `wholeNumbers` each step is rounded.
std::shared_ptr<Tween> TweenLocalY(SceneObject& object, float end, float seconds, bool wholeNumbers);
std::shared_ptr<Tween> TweenLocalScale(SceneObject& object, Vector3 end, float seconds);
/// To world angles, each the short way round.
std::shared_ptr<Tween> TweenRotation(SceneObject& object, Vector3 degrees, float seconds);
/// To a world position at a steady speed, in arcs that rise `height` above the straight line; in one at least.
std::shared_ptr<Tween> TweenJump(SceneObject& object, Vector3 end, float height, int jumps, float seconds);

}  // namespace engine
