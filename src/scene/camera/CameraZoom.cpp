/*
 * Turns the running values of a gesture into steps by comparing each call with the one before. The
 * last values live in `lastMag_` and `rotationPosX_`, so Clear has to run between gestures, or the
 * next one begins with a jump. A step is written to GameConfig, then told to the scripts, then
 * saved. InitZoom keeps the values that ResetDefault puts back.
 */
#include "scene/camera/CameraZoom.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "app/config/GameConfig.h"
#include "app/scripting/LuaClientOVN.h"
#include "engine/core/Preferences.h"
#include "engine/core/frame/Input.h"

namespace orvane {
namespace {

using engine::Preferences;

engine::Ref<CameraZoom>& Live() {
    static engine::Ref<CameraZoom> zoom;
    return zoom;
}

/// What is kept as a preference would spoil every later run too.
float Finite(float value) {
    if (!std::isfinite(value)) throw std::invalid_argument("the gesture gives a value that is not finite");
    return value;
}

}  // namespace

CameraZoom* CameraZoom::instance() {
    return Live().Get();
}

void CameraZoom::Enable(bool val) {
    if (Live()) Live()->SetEnabled(val);
}

void CameraZoom::CameraResetDefault() {
    if (Live()) Live()->ResetDefault();
}

void CameraZoom::OnCreate() {
    if (Live()) throw std::logic_error("there is a CameraZoom already, on " + Live()->Owner().Path());
    Live() = this;
    engine::Input::SetMultiTouch(true);
}

void CameraZoom::InitZoom() {
    const GameConfig& config = *GameConfig::instance();
    defaults_ = {config.cameraLensRotation, config.cameraAngle, config.cameraDistance};
    Clear();
}

void CameraZoom::Clear() {
    // A pinch starts from a spread of 0, but a drag can start anywhere, so its position is empty
    // until the first call.
    lastMag_ = 0;
    rotationPosX_.reset();
}

void CameraZoom::UpdateZoom(float mag) {
    GameConfig& config = *GameConfig::instance();
    const float diff = Finite(mag - lastMag_);
    const float angles = static_cast<float>(maxAngle) - static_cast<float>(minAngle);
    const float distances = static_cast<float>(maxDistance) - static_cast<float>(minDistance);
    // The angle moves by the same share of its range as the distance: with the defaults, 10 pixels
    // take 1.3 from both, so 14 and 35 become 12.7 and 33.7. Nothing is stored until both have
    // passed.
    const float angle = Finite(config.cameraAngle - (distances == 0 ? 0 : diff * distanceRate * angles / distances));
    const float distance = Finite(config.cameraDistance - distanceRate * diff);

    // Only the bound that is being approached holds, so a camera that starts outside the range moves in smoothly.
    config.cameraAngle = diff > 0 ? std::max<float>(minAngle, angle) : std::min<float>(maxAngle, angle);
    // From 20 m, 10 pixels of spread give 18.7, as only the lower bound of 11 is tested.
    config.cameraDistance = diff > 0 ? std::max<float>(minDistance, distance) : std::min<float>(maxDistance, distance);
    lastMag_ = mag;
    LuaClientOVN::CallLuaFunction("UpdateCameraConfig");
    Preferences::SetFloat(CAMERQ_ZOOM_ANGLE, config.cameraAngle);
    Preferences::SetFloat(CAMERQ_ZOOM_DISTANCE, config.cameraDistance);
}

void CameraZoom::UpdateRotation(float newX) {
    // A bad value throws before the exchange, so the old position is kept. From 100 to 130 turns
    // the camera by 6 degrees.
    const std::optional<float> oldX = std::exchange(rotationPosX_, Finite(newX));
    if (!oldX) return;
    GameConfig& config = *GameConfig::instance();
    config.cameraLensRotation = Finite(config.cameraLensRotation + (newX - *oldX) * rotationRate);
    LuaClientOVN::CallLuaFunction("UpdateCameraConfig");
    Preferences::SetFloat(CAMERQ_ZOOM_ANGLE_Y, config.cameraLensRotation);
}

void CameraZoom::ResetDefault() {
    // Before the first frame the present values become the defaults, and the reset changes
    // nothing.
    if (!defaults_) InitZoom();
    GameConfig& config = *GameConfig::instance();
    config.cameraLensRotation = defaults_->lensRotation;
    config.cameraAngle = defaults_->angle;
    config.cameraDistance = defaults_->distance;
    Preferences::SetFloat(CAMERQ_ZOOM_ANGLE, config.cameraAngle);
    Preferences::SetFloat(CAMERQ_ZOOM_DISTANCE, config.cameraDistance);
    Preferences::SetFloat(CAMERQ_ZOOM_ANGLE_Y, config.cameraLensRotation);
}

}  // namespace orvane
