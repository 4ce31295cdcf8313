/*
 * Halts both players in the first frame and lets one delayed call start them again; the animator
 * is halted by speed 0, so its former speed is kept to be restored.
 */
#include "render/effects/AnimationRandom.h"

#include "engine/core/objects/SceneObject.h"
#include "engine/core/values/Random.h"

namespace orvane {

void AnimationRandom::OnFirstFrame() {
    animation_ = Owner().GetInChildren<engine::ClipPlayer>();
    if (animation_) animation_->Stop();
    animator_ = Owner().GetInChildren<engine::Animator>();
    if (animator_) {
        lastSpeed_ = animator_->Speed();
        animator_->SetSpeed(0);
    }
    CallAfter(engine::Random::Range(RandomMin, RandomMax), [this] { startPlay(); });
}

void AnimationRandom::startPlay() {
    if (animation_) animation_->Play();
    if (animator_) animator_->SetSpeed(lastSpeed_);
}

}  // namespace orvane
