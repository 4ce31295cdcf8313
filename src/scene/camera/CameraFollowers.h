#pragma once

#include "engine/core/objects/SceneObject.h"

// Both move late in the frame, so that they see where the scripts have put their targets. Main thread only.

namespace orvane {

/// Keeps its camera behind and above a target. Angles are in degrees, and each `Add` field is added to its namesake.
class LockTargetCamera : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("target", &LockTargetCamera::target);
        field("LookMode", &LockTargetCamera::LookMode);
        field("cameraLensRotation", &LockTargetCamera::cameraLensRotation);
        field("cameraAngle", &LockTargetCamera::cameraAngle);
        field("cameraOffsetY", &LockTargetCamera::cameraOffsetY);
        field("cameraDistance", &LockTargetCamera::cameraDistance);
        field("cameraAngleAdd", &LockTargetCamera::cameraAngleAdd);
        field("cameraLensRotationAdd", &LockTargetCamera::cameraLensRotationAdd);
        field("cameraDistanceAdd", &LockTargetCamera::cameraDistanceAdd);
        field("vback", &LockTargetCamera::vback);
    }

    engine::Ref<engine::SceneObject> target;
    bool LookMode = true;  ///< while off, the camera is left alone
    float cameraLensRotation = -45;
    float cameraAngle = 34;
    float cameraOffsetY = 1;
    float cameraDistance = 14;
    float cameraAngleAdd = 0;
    float cameraLensRotationAdd = 0;
    float cameraDistanceAdd = 0;
    engine::Vector3 vback{0, 0, -1};

private:
    void OnLateFrame() override;
};

/// Keeps its object where "Main Camera" is.
class FollowCamera : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("target", &FollowCamera::target);
    }

    engine::Ref<engine::SceneObject> target;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
};

}  // namespace orvane
