/*
 * Gathers the animations and attachments in the first frame and names its own object as the
 * animations' listener. Their end messages come in through Receive, and the object goes inactive
 * once no gathered animation runs; enabling it replays them all.
 */
#include "render/effects/EffectNodeControl.h"

#include <algorithm>

namespace orvane {

using engine::EffectAnimation;
using engine::EffectAttachment;
using engine::Ref;

void EffectNodeControl::OnEndAnimation() {
    const auto runs = [](const Ref<EffectAnimation>& animation) { return animation && animation->IsAnimating(); };
    // An empty reference counts as ended, so a vanished animation cannot keep the object active.
    if (std::ranges::none_of(animations_, runs)) Owner().SetActive(false);
}

bool EffectNodeControl::Receive(std::string_view method, const std::string& /*argument*/) {
    if (method != EffectAnimation::kEndMessage) return false;
    OnEndAnimation();
    return true;
}

void EffectNodeControl::OnFirstFrame() {
    for (EffectAnimation* animation : Owner().GetAllInChildren<EffectAnimation>()) {
        animation->endListener = Owner();
        animations_.emplace_back(animation);
    }
    for (EffectAttachment* attachment : Owner().GetAllInChildren<EffectAttachment>()) {
        attachments_.emplace_back(attachment);
    }
}

void EffectNodeControl::OnEnable() {
    // Before the first frame both lists are empty, and enabling replays nothing.
    for (const Ref<EffectAnimation>& animation : animations_) {
        if (animation) animation->Replay();
    }
    for (const Ref<EffectAttachment>& attachment : attachments_) {
        if (attachment) attachment->Replay();
    }
}

}  // namespace orvane
