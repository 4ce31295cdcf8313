/*
 * Works out position, rotation, scale and tint afresh from the state stored in the first frame,
 * not from the previous frame, so errors do not add up and a loop returns exactly to its start.
 * `Show` needs `rest_` to be filled; `Replay` checks for that, as it may be called earlier.
 */
#include "engine/particles/EffectAnimation.h"

#include <cmath>

#include "engine/core/frame/Clock.h"
#include "engine/graphics/Renderer.h"

namespace engine {

void EffectAnimation::Replay() {
    elapsed_ = 0;
    animating_ = true;
    if (rest_) Show(0);
}

void EffectAnimation::OnFirstFrame() {
    const Renderer* renderer = Owner().Get<Renderer>();
    const Ref<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    rest_ = {Owner().LocalPosition(), Owner().LocalRotation(), Owner().LocalScale(),
             material ? material->MainColor() : kWhite};
    Show(0);
}

void EffectAnimation::OnFrame() {
    if (!animating_) return;
    elapsed_ += Clock::Delta();
    if (elapsed_ < delay) return;
    const double rounds = (elapsed_ - delay) / duration;
    // With a delay of 1 and a duration of 2, 6 seconds make 2.5 rounds, which a loop shows as 0.5.
    // `rounds` is used only when the duration is positive.
    if (duration > 0 && (loop || rounds < 1)) return Show(static_cast<float>(rounds - std::floor(rounds)));

    // Cleared before the listener is told, so a `Replay` called from there stays in force.
    animating_ = false;
    Show(1);
    if (endListener) endListener->Deliver(kEndMessage);
}

void EffectAnimation::Show(float progress) {
    progress = Clamp01(progress);
    SceneObject& object = Owner();
    if (move != Vector3()) object.SetLocalPosition(rest_->position + move * progress);
    if (turn != Vector3()) object.SetLocalRotation(rest_->rotation * FromEuler(turn * progress));
    if (startScale != Vector3(1) || endScale != Vector3(1)) {
        object.SetLocalScale(rest_->scale * Lerp(startScale, endScale, progress));
    }

    if (startTint == kWhite && endTint == kWhite) return;
    if (const Ref<Material> material = OwnMaterialOf(object)) {
        material->SetMainColor(rest_->color * Lerp(startTint, endTint, progress));
    }
}

}  // namespace engine
