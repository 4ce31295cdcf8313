/*
 * Places objects by a target: one class from angles and a distance, the other by copying its
 * position.
 */
#include "scene/camera/CameraFollowers.h"

namespace orvane {

void LockTargetCamera::OnLateFrame() {
    if (!target || !LookMode) return;
    const engine::Quaternion rotation =
        engine::FromEuler({cameraAngle + cameraAngleAdd, cameraLensRotation + cameraLensRotationAdd, 0});
    const engine::Vector3 focus = target->Position() + engine::kUp * cameraOffsetY;
    Owner().SetRotation(rotation);
    // `rotation` turns `vback` too, so with the default `vback` the camera backs away from the
    // focus along its own view.
    Owner().SetPosition(focus + rotation * vback * (cameraDistance + cameraDistanceAdd));
}

void FollowCamera::OnFirstFrame() {
    target = engine::SceneObject::Find("Main Camera");
}

void FollowCamera::OnLateFrame() {
    if (target) Owner().SetPosition(target->Position());
}

}  // namespace orvane
