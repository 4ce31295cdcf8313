/*
 * Moves or turns objects a little each frame, scaling speeds by the frame's time so that the frame
 * rate does not matter.
 */
#include "render/effects/EffectMotions.h"

#include "engine/core/frame/Clock.h"
#include "engine/core/values/Random.h"
#include "engine/graphics/cameras/Camera.h"

namespace orvane {

using engine::Clock;
using engine::Random;
using engine::Vector3;

void EffectRotateSelf::OnFrame() {
    Owner().Rotate(rotationVector_ * Clock::Delta());
}

void RotationController::OnFrame() {
    Owner().Rotate(Vector3(speedX, speedY, speedZ) * Clock::Delta());
}

void AniTranPosY::OnFirstFrame() {
    Distance += Random::Range(0.0F, RandValue);
    falling_ = Random::Range(0.0F, 1.0F) < 0.5F;
    highest_ = Owner().LocalPosition().y + Distance;
    lowest_ = Owner().LocalPosition().y - Distance;
}

void AniTranPosY::OnFrame() {
    Vector3 position = Owner().LocalPosition();
    position.y += Clock::Delta() * (falling_ ? -Freq : Freq);
    Owner().SetLocalPosition(position);
    // The direction changes only at or past a limit: from height 2 with a final Distance of 0.5,
    // it turns at 2.5 and 1.5.
    falling_ = falling_ ? position.y > lowest_ : position.y >= highest_;
}

void LookAtMainCamera::OnFrame() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const Vector3 eye = camera->Owner().Position();
    if (!LookMode) return Owner().LookAt(eye);

    // For an upright object this is the offset to the camera without its height, reversed: (3, 4,
    // 0) gives (-3, 0, 0), hence the minus below.
    const Vector3 away = glm::cross(Owner().Up(), glm::cross(engine::kUp, eye - Owner().Position()));
    Owner().SetLocalRotation(engine::LookRotation(-away));
}

}  // namespace orvane
