/*
 * Waits out the delay, then clones the template under its owner and gives the whole copy the
 * owner's layer.
 */
#include "engine/particles/EffectAttachment.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/frame/Clock.h"

namespace engine {

void EffectAttachment::Replay() {
    waited_ = 0;
    done_ = false;
    RemoveInstance();
}

void EffectAttachment::OnFrame() {
    if (done_) return;
    waited_ += Clock::Delta();
    if (waited_ < delay) return;
    // Set before the checks, so an unusable source is reported once and not in each frame.
    done_ = true;
    if (!source) return;
    if (!source->IsInTemplate()) return Log::Error("'{0}' can attach only a template", Owner().Path());

    instance_ = source->Clone(&Owner());
    if (!instance_) return;
    for (SceneObject* object : instance_->Hierarchy(Inactive::Include)) object->SetLayer(Owner().Layer());
}

void EffectAttachment::RemoveInstance() {
    // Emptying the field first makes a repeated call do nothing, as when `OnDestroy` follows
    // `Replay`.
    const Ref<SceneObject> instance = std::exchange(instance_, {});
    if (!instance) return;
    instance->Destroy();
    instance->SetActive(false);  // or it would be drawn once more
}

}  // namespace engine
