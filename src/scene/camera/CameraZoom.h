#pragma once

#include <optional>
#include <string_view>

#include "engine/core/objects/SceneObject.h"

namespace orvane {

/// Turns pinches and drags into the camera values of `GameConfig`. It tells the script function "UpdateCameraConfig" of
/// each change, and keeps it as a preference. The scripts detect the gestures, and feed them while it is enabled.
/// There is one at a time. Main thread only.
class CameraZoom : public engine::Component {
public:
    static constexpr std::string_view CAMERQ_ZOOM_ANGLE = "CAMERQ_ZOOM_ANGLE";
    static constexpr std::string_view CAMERQ_ZOOM_DISTANCE = "CAMERQ_ZOOM_DISTANCE";
    static constexpr std::string_view CAMERQ_ZOOM_ANGLE_Y = "CAMERQ_ZOOM_ANGLE_Y";

    template <class Field>
    static void ListFields(Field& field) {
        field("distanceRate", &CameraZoom::distanceRate);
        field("rotationRate", &CameraZoom::rotationRate);
        field("maxDistance", &CameraZoom::maxDistance);
        field("minDistance", &CameraZoom::minDistance);
        field("maxAngle", &CameraZoom::maxAngle);
        field("minAngle", &CameraZoom::minAngle);
    }

    static CameraZoom* instance();
    /// These two act on the live one, if there is one.
    static void Enable(bool val);
    static void CameraResetDefault();

    /// Takes the present values as the defaults, and clears. It runs on the first frame.
    void InitZoom();
    /// Ends a gesture.
    void Clear();
    /// `mag` is how far the fingers have spread since the pinch began. Spreading lowers distance and angle together.
    void UpdateZoom(float mag);
    /// `newX` is where the finger is. The first call of a drag only notes that.
    void UpdateRotation(float newX);
    void ResetDefault();

    float distanceRate = 0.13F;  ///< metres for each pixel of a pinch
    float rotationRate = 0.2F;   ///< degrees for each pixel of a drag
    int maxDistance = 17;
    int minDistance = 11;
    int maxAngle = 38;
    int minAngle = 32;

private:
    struct Defaults {
        float lensRotation;
        float angle;
        float distance;
    };

    void OnCreate() override;
    void OnFirstFrame() override { InitZoom(); }

    std::optional<Defaults> defaults_;
    float lastMag_ = 0;
    std::optional<float> rotationPosX_;
};

}  // namespace orvane
